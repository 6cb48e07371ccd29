/*
 * Parses numbers, rectangles and SVG transform lists, and does the matrix arithmetic for them.
 * Text goes through split and parseNumber, so all of it shares the same separators and the same
 * idea of a number. Matrix::parse cuts a list into steps, transformStep makes a matrix of each,
 * and operator* joins them. Text that is refused ends in std::invalid_argument.
 */
#include "bake/Geometry.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace brisvale::bake {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Name and count are matched together, so a known name with the wrong count of numbers falls
// through to the exception.
Matrix transformStep(std::string_view name, const std::vector<double>& n) {
    const size_t count = n.size();
    if (name == "matrix" && count == 6) {
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    }
    if (name == "translate" && (count == 1 || count == 2)) {
        return Matrix::translation(n[0], count == 2 ? n[1] : 0);
    }
    if (name == "scale" && (count == 1 || count == 2)) {
        // With one number, front and back are the same element, which gives an even scale.
        return Matrix::scaling(n.front(), n.back());
    }
    if (name == "rotate" && count == 1) {
        return Matrix::rotation(n[0]);
    }
    if (name == "rotate" && count == 3) {
        // Rotates about a point: moves it to the origin, turns, and moves it back. With rotate(90
        // 10 0), the point (20, 0) goes to (10, 0), (0, 10) and at last (10, 10).
        return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) * Matrix::translation(-n[1], -n[2]);
    }
    if ((name == "skewX" || name == "skewY") && count == 1) {
        return name == "skewX" ? Matrix::skew(n[0], 0) : Matrix::skew(0, n[0]);
    }
    throw std::invalid_argument(fmt::format("\"{}\" with {} numbers is no transform", name, count));
}

} // namespace

Rect Rect::parse(std::string_view text) {
    const std::vector<double> n = parseNumbers(text);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is not x, y and a positive width and height", text));
    }
    return {n[0], n[1], n[2], n[3]};
}

std::string Rect::text() const {
    return fmt::format("{} {} {} {}", x, y, width, height);
}

Matrix Matrix::rotation(double degrees) {
    const double cosine = std::cos(radians(degrees));
    const double sine = std::sin(radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::skew(double degreesX, double degreesY) {
    return {1, std::tan(radians(degreesY)), std::tan(radians(degreesX)), 1, 0, 0};
}

Matrix Matrix::parse(std::string_view text) {
    Matrix result;
    // Each step keeps its name and opening bracket, as in "translate(5 0". Blanks after the last
    // bracket form a step without a name, which is skipped.
    for (const std::string& step : split(text, ")")) {
        const size_t bracket = step.find('(');
        const std::vector<std::string> name = split(std::string_view(step).substr(0, bracket));
        if (!name.empty()) {
            // Multiplying on the right makes the last step listed act first: "translate(5 0)
            // scale(2)" takes x = 1 to 2 and then to 7.
            result = result * transformStep(name.front(), parseNumbers(step.substr(bracket + 1)));
        }
    }
    return result;
}

Matrix Matrix::operator*(const Matrix& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b,        a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
}

bool Matrix::collapses() const {
    // The determinant is the factor by which areas grow. An even scale of 0.003 gives 0.000009 and
    // already counts as collapsed.
    return std::abs(a * d - b * c) < 1e-5;
}

// Divides by the determinant, so a caller has to rule out a collapsed matrix first.
Matrix Matrix::inverse() const {
    const double k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

std::string Matrix::text() const {
    return fmt::format("matrix({:.6f} {:.6f} {:.6f} {:.6f} {:.4f} {:.4f})", a, b, c, d, tx, ty);
}

double parseNumber(std::string_view text) {
    // std::from_chars takes a minus sign but no plus sign.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole word must be used up, which refuses "12px". The last test is needed because
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : split(text)) {
        numbers.push_back(parseNumber(word));
    }
    return numbers;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last word end is npos; substr then stops at the end of the text, and the next
        // search finds nothing and ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

} // namespace brisvale::bake
