/*
 * Does the rectangle and matrix arithmetic for placing things on screen. Empty rectangles are
 * handled apart, so that their position does not affect a union.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace brisvale {

bool Rect::intersects(const Rect& other) const {
    return !intersection(other).empty();
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that merely touch share nothing: spans 0 to 10 and 10 to 20 leave a width of 0.
    return common.width > 0 && common.height > 0 ? common : Rect{};
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) {
        return *this;
    }
    if (empty()) {
        return other;
    }
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    // The two edges are transformed as vectors, and their negative parts move the corner. A
    // quarter turn (a 0, b 1, c -1, d 0) of a 4 by 2 rectangle at the origin gives x -2, y 0,
    // width 2, height 4.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverse() const {
    const double det = a * d - b * c;
    // A matrix that flattens the plane, such as a scale of 0, has no inverse. The zero matrix
    // takes every point to (0, 0) instead of dividing by zero.
    if (det == 0) {
        return {0, 0, 0, 0, 0, 0};
    }
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace brisvale
