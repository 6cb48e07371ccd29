#pragma once

#include "platform/display/text/Typeface.h"

#include <map>

namespace brisvale {

class Files;

/// A bitmap font (see docs/formats.md). Its outline has the width at which it was baked.
class BitmapFace final : public Typeface {
public:
    BitmapFace(const Files& files, std::string_view texturePath, std::string_view descriptionPath);

    const std::string& name() const { return _name; }
    bool canShow(std::u32string_view text) const;

    FontMetrics metrics() const override { return _metrics; }
    double advance(char32_t character, char32_t next) override;
    Glyph glyph(char32_t character, double pixelSize, double outline) override;

private:
    struct Letter {
        Glyph fill;
        Glyph outline;
        double advance = 0;
    };

    std::shared_ptr<TexturePage> _page;
    std::string _name;
    FontMetrics _metrics;
    std::map<char32_t, Letter> _letters;
};

} // namespace brisvale
