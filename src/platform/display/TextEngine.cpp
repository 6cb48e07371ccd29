/*
 * Chooses the typeface for a text and keeps the faces that it has opened. `measure` and `metrics`
 * both ask `faceFor`, which falls back on `scalableFace`, and that opens a font file at the first
 * request and returns the kept face afterwards. Faces answer for a size of one, so the results are
 * multiplied by the format's size. The scalable faces share one glyph cache.
 */
#include "platform/display/TextEngine.h"

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/display/text/BitmapFace.h"
#include "platform/display/text/ScalableFace.h"

namespace brisvale {

TextEngine::TextEngine(const Files& files, Graphics& graphics)
    : _files(files), _graphics(graphics), _cache(std::make_unique<GlyphCache>(graphics)) {}

// The header only declares the classes that the `unique_ptr` members own, and destroying them
// needs the full types.
TextEngine::~TextEngine() = default;

void TextEngine::registerBitmapFont(std::string_view texturePath, std::string_view descriptionPath) {
    auto face = std::make_unique<BitmapFace>(_files, texturePath, descriptionPath);
    const std::string name = face->name();
    // A second font with the same name is dropped and the first stays, so a reference that
    // `faceFor` gave out remains valid.
    _bitmapFaces.try_emplace(name, std::move(face));
}

void TextEngine::openScalableFonts() {
    for (const std::string_view path : SCALABLE_FONTS) {
        scalableFace(path);
    }
}

double TextEngine::measure(std::string_view text, const TextFormat& format) {
    const std::u32string characters = decodeUtf8(text);
    Typeface& face = faceFor(format, characters);
    double width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // At the last character `i + 1` equals the string's size, where `operator[]` gives a null
        // character, so there is no reading past the end.
        width += face.advance(characters[i], characters[i + 1]);
    }
    return width * format.size;
}

FontMetrics TextEngine::metrics(const TextFormat& format) {
    const FontMetrics unit = faceFor(format, {}).metrics();
    return {unit.ascent * format.size, unit.descent * format.size, unit.xHeight * format.size};
}

Typeface& TextEngine::faceFor(const TextFormat& format, std::u32string_view text) {
    // Bold and italic count only for these two names; a bitmap face or the titles face is returned
    // whatever they say.
    if (format.font == "Calibri" || format.font == "Arial") {
        if (format.bold) {
            return scalableFace(format.italic ? BOLD_ITALIC : BOLD);
        }
        return scalableFace(format.italic ? ITALIC : REGULAR);
    }
    if (const auto entry = _bitmapFaces.find(format.font);
        entry != _bitmapFaces.end() && entry->second->canShow(text)) {
        return *entry->second;
    }
    return scalableFace(TITLES);
}

Typeface& TextEngine::scalableFace(std::string_view path) {
    auto entry = _scalableFaces.find(path);
    if (entry == _scalableFaces.end()) {
        // The file is read and opened before anything is entered, so a failure leaves no entry
        // behind and the next request tries again.
        entry = _scalableFaces
                    .emplace(path, std::make_unique<ScalableFace>(_graphics.openFont(_files.read(path), path), *_cache))
                    .first;
    }
    return *entry->second;
}

void TextEngine::trimCache() {
    _cache->trim();
}

int TextEngine::glyphPageCount() const {
    return _cache->pageCount();
}

} // namespace brisvale
