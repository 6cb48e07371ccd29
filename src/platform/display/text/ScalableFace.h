#pragma once

#include "platform/display/text/GlyphCache.h"

namespace brisvale {

/// A font file, whose measures are asked for once and whose letters go through the glyph cache.
class ScalableFace final : public Typeface {
public:
    ScalableFace(std::unique_ptr<FontFile> file, GlyphCache& cache)
        : _file(std::move(file)), _cache(cache), _metrics(_file->metrics()) {}

    FontMetrics metrics() const override { return _metrics; }

    double advance(char32_t character, char32_t next) override {
        character = measuredAs(character);
        next = measuredAs(next);
        const auto [entry, isNew] = _advances.try_emplace({character, next});
        if (isNew) {
            entry->second = _file->advance(character) + (next != 0 ? _file->kerning(character, next) : 0);
        }
        return entry->second;
    }

    Glyph glyph(char32_t character, double pixelSize, double outline) override {
        return _cache.glyph(*_file, character, pixelSize, outline);
    }

private:
    /// Kerned against its neighbours, Carlito's no-break space comes out with no width at all.
    static char32_t measuredAs(char32_t character) { return character == U'\u00A0' ? U' ' : character; }

    std::unique_ptr<FontFile> _file;
    GlyphCache& _cache;
    FontMetrics _metrics;
    std::map<std::pair<char32_t, char32_t>, double> _advances;
};

} // namespace brisvale
