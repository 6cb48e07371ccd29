#pragma once

#include "platform/display/LayoutClip.h"
#include "platform/display/Texture.h"

#include <map>
#include <type_traits>

namespace brisvale {

class Files;
class TextField;
class XmlDocument;

/// The symbols of `data/layouts/` (see docs/formats.md), which are read at the first need, and the ways in which the
/// layers above take part in building them.
class Layouts final {
public:
    using Factory = std::function<std::shared_ptr<LayoutClip>(std::string_view symbol)>;

    /// Where pictures come from, by exact name and by prefix. A picture that neither knows throws an `Error`.
    struct TextureSource {
        std::function<TexturePtr(std::string_view name)> texture;
        std::function<TextureVector(std::string_view prefix)> frames;
    };

    /// Wraps a `text` that has an `id` in something that keeps it in the player's language. The wrapper takes the
    /// part's place and name.
    using Localizer = std::function<NodePtr(std::string_view id, std::shared_ptr<TextField> field)>;

    explicit Layouts(const Files& files);
    ~Layouts();

    /// Adds symbols, replacing those of the same name.
    void add(const XmlDocument& document, std::string_view source);
    void setTextureSource(TextureSource source);
    void setLocalizer(Localizer localizer);
    /// What to show in the field's place. Without an id or a localizer, that is the field with its own text.
    NodePtr localize(std::string_view id, std::shared_ptr<TextField> field) const;

    void registerFactory(std::string className, Factory factory);
    /// A class is built from its symbol's name if it takes one, and otherwise from nothing.
    template <typename Type>
    void registerClass(std::string className) {
        registerFactory(std::move(className), []([[maybe_unused]] std::string_view symbol) {
            if constexpr (std::is_constructible_v<Type, std::string_view>) {
                return std::make_shared<Type>(symbol);
            } else {
                return std::make_shared<Type>();
            }
        });
    }

    /// Builds a symbol as if a layout had placed it.
    std::shared_ptr<LayoutClip> create(std::string_view symbol);
    bool contains(std::string_view symbol);
    std::vector<std::string> symbolNames();
    /// Builds every symbol once, as plain clips, so that a damaged layout throws its `Error` now rather than when a
    /// screen first shows it. The texture source must be able to answer for every picture by then.
    void check();

private:
    friend class LayoutBuilder;
    struct Symbol;

    std::shared_ptr<const Symbol> find(std::string_view name);
    void readShipped();

    const Files& _files;
    bool _shippedRead = false;
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> _symbols;
    std::map<std::string, Factory, std::less<>> _factories;
    TextureSource _textureSource;
    Localizer _localizer;
    /// How many symbols are being built, one inside the other.
    int _depth = 0;
    /// By the outermost of them, with all that it places.
    int _partsBuilt = 0;
    /// While `check` runs, no class of the game is made and no text is localized: only the layouts are built.
    bool _checking = false;
};

} // namespace brisvale
