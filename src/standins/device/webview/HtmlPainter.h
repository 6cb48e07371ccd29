/*
 * Declares the container through which litehtml measures and draws, and gives the simple answers
 * in place. Requests for images, outside style sheets, clipping and cursors have empty bodies, so
 * a page that makes them is still laid out, without their effect. A font id is made by
 * `create_font` and looked up again for measuring and drawing, so it means something only to the
 * painter that gave it.
 */
#pragma once

#include "platform/display/TextField.h"

#include <litehtml/litehtml.h>

namespace brisvale::standins {

/// litehtml's view of the display: it measures words with the game's fonts, and adds what is drawn to a node.
class HtmlPainter final : public litehtml::document_container {
public:
    // The canvas is kept by reference and must outlive the painter. `HtmlPage` passes itself and
    // owns the painter.
    HtmlPainter(Node& canvas, int width, int height) : _canvas(canvas), _window(0, 0, width, height) {}

    litehtml::uint_ptr create_font(const char* face, int size, int weight, litehtml::font_style style,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    // 96 pixels to 72 points. Multiplying first matters with whole numbers, as 4 / 3 alone would
    // be 1; 10 points become 13 pixels.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 18; }
    // Only a name for litehtml to hand back: `create_font` ignores the face.
    const char* get_default_font_name() const override { return "Calibri"; }
    void get_client_rect(litehtml::position& client) const override { client = _window; }
    void get_media_features(litehtml::media_features& media) const override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool root) override;

    // What plain pages of text can do without

    void delete_font(litehtml::uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    // The size stays as litehtml passed it.
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    // The text is left as it came, so an imported sheet adds no rules.
    void import_css(std::string&, const std::string&, std::string&) override {}
    // Without clipping, content that overflows its box is drawn in full.
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null tells litehtml to create its own element for the tag.
        return nullptr;
    }

private:
    void fill(const litehtml::position& box, litehtml::web_color color);

    Node& _canvas;
    litehtml::position _window;
    /// A font's id is its index plus 1.
    std::vector<TextFormat> _fonts;
};

} // namespace brisvale::standins
