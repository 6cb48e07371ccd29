#pragma once

#include "platform/display/Node.h"

namespace brisvale::standins {

/// An HTML document, laid out by litehtml and turned into texts and quads. One unit is one CSS pixel.
class HtmlPage final : public Node {
public:
    /// The page is as tall as its content, and no shorter than the window.
    HtmlPage(const std::string& html, int width, double windowHeight);
    ~HtmlPage() override;

    double pageHeight() const { return _pageHeight; }
    /// The address of the link at that point, as the page wrote it.
    std::optional<std::string> linkAt(Point point) const;

private:
    struct Layout;

    std::unique_ptr<Layout> _layout;
    int _pageHeight = 0;
};

} // namespace brisvale::standins
