#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisvale::bake {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// Reads "x y width height". Throws std::invalid_argument unless that has an area.
    static Rect parse(std::string_view text);
    std::string text() const;
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

/// Takes a point to (a x + c y + tx, b x + d y + ty). In a product the right matrix acts first, as in SVG.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);
    static Matrix skew(double degreesX, double degreesY);
    /// Reads an SVG transform list, or throws std::invalid_argument.
    static Matrix parse(std::string_view text);

    Matrix operator*(const Matrix& first) const;
    /// Whether it squashes everything to a line or a point, and so has no inverse.
    bool collapses() const;
    Matrix inverse() const;
    std::string text() const;
};

/// Reads one finite number, or throws std::invalid_argument.
double parseNumber(std::string_view text);
/// Reads numbers set apart by spaces or commas.
std::vector<double> parseNumbers(std::string_view text);
/// The non-empty stretches between separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n,");

} // namespace brisvale::bake
