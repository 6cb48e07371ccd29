/*
 * Parses, lays out and draws a page once, in the constructor. litehtml calls back into the
 * `HtmlPainter`, which adds texts and quads to this node; afterwards the document serves only to
 * find links.
 */
#include "standins/device/webview/HtmlPage.h"

#include "platform/core/Numbers.h"
#include "standins/device/webview/HtmlPainter.h"

#include <algorithm>

namespace brisvale::standins {
namespace {

/// What a browser knows of the elements before any page has spoken.
constexpr const char* DEFAULT_STYLE = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, address,
header, footer, main, nav, section, article, aside, br { display: block }
head, title, meta, link, style, script { display: none }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4, h5, h6 { margin-top: 0.8em; margin-bottom: 0.8em }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em } small { font-size: 0.83em }
i, em, address { font-style: italic }
a, u { text-decoration: underline } a { color: #2366A8 }
ul, ol, dd, blockquote { padding-left: 40px }
li { display: list-item } ul { list-style-type: disc } ol { list-style-type: decimal }
hr { border-top: 1px solid #999999; margin: 8px 0 }
pre { white-space: pre }
table { display: table } tr { display: table-row } td, th { display: table-cell; padding: 2px }
thead, tbody, tfoot { display: table-row-group }
)";

} // namespace

// The order matters: members are destroyed from last to first, so the document goes before the
// context and the painter that it was given pointers to.
struct HtmlPage::Layout {
    HtmlPainter painter;
    litehtml::context context;
    litehtml::document::ptr document;
};

HtmlPage::HtmlPage(const std::string& html, int width, double windowHeight)
    : _layout(std::make_unique<Layout>(Layout{{*this, width, toInt(windowHeight)}})) {
    // Loaded before the document is created, because litehtml applies these rules while it builds
    // the elements.
    _layout->context.load_master_stylesheet(DEFAULT_STYLE);
    _layout->document = litehtml::document::createFromUTF8(html.c_str(), &_layout->painter, &_layout->context);
    _layout->document->render(width);
    // The height is known only after `render`. Content of 300 in a window of 480 gives a page of
    // 480.
    _pageHeight = std::max(_layout->document->height(), toInt(windowHeight));
    const litehtml::position all(0, 0, width, _pageHeight);
    // The clip is the whole page, not the window: this is the only drawing, so anything left out
    // would never appear.
    _layout->document->draw(0, 0, 0, &all);
}

// Defined here because the `unique_ptr` needs the complete `Layout` to delete it.
HtmlPage::~HtmlPage() = default;

std::optional<std::string> HtmlPage::linkAt(Point point) const {
    const int x = toInt(point.x);
    const int y = toInt(point.y);
    auto element = _layout->document->root();
    // Starts at the innermost element and climbs, so a bold word inside a link still finds the
    // link's address.
    for (element = element ? element->get_element_by_point(x, y, x, y) : nullptr; element;
         element = element->parent()) {
        if (const char* address = element->get_attr("href")) {
            return address;
        }
    }
    return std::nullopt;
}

} // namespace brisvale::standins
