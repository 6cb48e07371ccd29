#pragma once

#include <cstdint>

namespace brisvale {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// x runs to the right and y downward.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    bool intersects(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const;
    Matrix inverse() const;
};

} // namespace brisvale
