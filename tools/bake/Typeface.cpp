/*
 * Opens a font with FreeType and paints its letters with cairo, plain and fattened. draw loads a
 * glyph, fits one cell around its outline with room for the fattening, and has paint trace the
 * outline into that cell twice, so that both images line up. The trace callbacks pass on raw 64ths
 * with y going up; the scaling in paint turns them into pixels with y going down.
 */
#include "bake/Typeface.h"

#include "bake/Error.h"

#include FT_OUTLINE_H

#include <cmath>

namespace brisvale::bake {
namespace {

/// FreeType measures in 64ths of a pixel, with y going up.
constexpr double SUBPIXELS = 64;

int wholePixels(FT_Pos length) {
    return static_cast<int>(std::lround(static_cast<double>(length) / SUBPIXELS));
}

int moveTo(const FT_Vector* to, void* canvas) {
    cairo_move_to(static_cast<cairo_t*>(canvas), to->x, to->y);
    return 0;
}

int lineTo(const FT_Vector* to, void* canvas) {
    cairo_line_to(static_cast<cairo_t*>(canvas), to->x, to->y);
    return 0;
}

int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* canvas) {
    cairo_curve_to(static_cast<cairo_t*>(canvas), first->x, first->y, second->x, second->y, to->x, to->y);
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* canvas) {
    // Cairo has no quadratic curves. As a cubic, the same curve has its control points two thirds
    // of the way from either end to the single one: from 0 over 3 to 6, they are 2 and 4.
    double x = 0;
    double y = 0;
    cairo_get_current_point(static_cast<cairo_t*>(canvas), &x, &y);
    cairo_curve_to(static_cast<cairo_t*>(canvas), (x + 2.0 * control->x) / 3, (y + 2.0 * control->y) / 3,
                   (to->x + 2.0 * control->x) / 3, (to->y + 2.0 * control->y) / 3, to->x, to->y);
    return 0;
}

/// `cell` is measured from the pen's position on the baseline.
Image paint(FT_Outline& shape, const PixelRect& cell, int fattening) {
    static constexpr FT_Outline_Funcs TRACE = {moveTo, lineTo, conicTo, cubicTo, 0, 0};
    Image image(cell.width, cell.height);
    const Canvas canvas = image.canvas();
    // The cell's corner is in whole pixels with y going down, so the shift has to come before the
    // scaling.
    cairo_translate(canvas.get(), -cell.x, -cell.y);
    cairo_scale(canvas.get(), 1 / SUBPIXELS, -1 / SUBPIXELS);
    FT_Outline_Decompose(&shape, &TRACE, canvas.get());
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    cairo_fill_preserve(canvas.get());
    // Half of the stroke falls inside the shape, hence the 2. A width of 0 strokes nothing and
    // leaves the plain letter.
    cairo_set_line_width(canvas.get(), 2 * fattening * SUBPIXELS);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(canvas.get(), CAIRO_LINE_CAP_ROUND);
    cairo_stroke(canvas.get());
    return image;
}

} // namespace

Typeface::Typeface(fs::path file, int size) : _file(std::move(file)) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Ownership is taken before the font is opened, so that a throw below still releases the
    // library.
    _library.reset(library);
    if (FT_New_Face(library, _file.c_str(), 0, &_face) != 0 || FT_Set_Pixel_Sizes(_face, 0, size) != 0) {
        throw Error(_file, "is not a font");
    }
}

int Typeface::lineHeight() const {
    return wholePixels(_face->size->metrics.height);
}

int Typeface::base() const {
    return wholePixels(_face->size->metrics.ascender);
}

Glyph Typeface::draw(char32_t code, int outlineWidth) const {
    const FT_UInt index = FT_Get_Char_Index(_face, code);
    if (index == 0 || FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        throw Error(_file, "has no glyph U+{:04X}", static_cast<unsigned>(code));
    }
    FT_Outline& shape = _face->glyph->outline;
    const int advance = wholePixels(_face->glyph->advance.x);
    if (shape.n_contours == 0) {
        return {.advance = advance};
    }
    FT_BBox box;
    FT_Outline_Get_CBox(&shape, &box);
    // The extra pixel makes room for the soft edge and for the half pixel that wholePixels may
    // round away.
    const int margin = outlineWidth + 1;
    const int left = wholePixels(box.xMin) - margin;
    // With yMax at 640, yMin at -128 and an outline of 2, top is -10 - 3 = -13 and the height is 3
    // + 2 + 13 = 18.
    const int top = -wholePixels(box.yMax) - margin;
    const PixelRect cell{left, top, wholePixels(box.xMax) + margin - left, margin - wholePixels(box.yMin) - top};
    return {paint(shape, cell, 0), paint(shape, cell, outlineWidth), left, base() + top, advance};
}

} // namespace brisvale::bake
