/*
 * Keeps symbols by name and makes clips from them, through a registered factory or as a plain
 * `LayoutClip`. The files in the index are read when a name is first missed or the whole list is
 * wanted. Building a clip comes back to `create` for the symbols that it places, so nested ones
 * get their own classes too.
 */
#include "platform/display/Layouts.h"

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/display/LayoutBuilder.h"
#include "platform/display/TextField.h"

namespace brisvale {

namespace {

constexpr const char* INDEX = "layouts/index.xml";

} // namespace

Layouts::Layouts(const Files& files) : _files(files) {}

Layouts::~Layouts() = default;

void Layouts::add(const XmlDocument& document, std::string_view source) {
    for (const pugi::xml_node element : document.root().children("symbol")) {
        // A later symbol of the same name wins, also within one document. Builders at work on the
        // old one hold it themselves.
        _symbols[element.attribute("name").value()] =
            std::make_shared<Symbol>(Symbol{document, element, std::string(source)});
    }
}

void Layouts::setTextureSource(TextureSource source) {
    _textureSource = std::move(source);
}

void Layouts::setLocalizer(Localizer localizer) {
    _localizer = std::move(localizer);
}

NodePtr Layouts::localize(std::string_view id, std::shared_ptr<TextField> field) const {
    return !id.empty() && _localizer && !_checking ? _localizer(id, std::move(field)) : field;
}

void Layouts::registerFactory(std::string className, Factory factory) {
    _factories.insert_or_assign(std::move(className), std::move(factory));
}

std::shared_ptr<LayoutClip> Layouts::create(std::string_view symbol) {
    // Looked up even if a factory will do the building, so an unknown symbol throws before any
    // factory runs.
    const std::shared_ptr<const Symbol> found = find(symbol);
    if (_checking) {
        return std::make_shared<LayoutClip>(symbol);
    }
    // The `class` attribute is tried before the symbol's own name.
    for (const std::string_view name : {std::string_view(found->element.attribute("class").value()), symbol}) {
        if (const auto factory = _factories.find(name); factory != _factories.end()) {
            return factory->second(symbol);
        }
    }
    return std::make_shared<LayoutClip>(symbol);
}

bool Layouts::contains(std::string_view symbol) {
    if (!_symbols.contains(symbol)) {
        readShipped();
    }
    return _symbols.contains(symbol);
}

void Layouts::check() {
    _checking = true;
    try {
        for (const std::string& name : symbolNames()) {
            // The constructor does the whole build, with placed symbols coming through `create`,
            // so the clip can be dropped at once.
            LayoutClip clip(name);
        }
    } catch (...) {
        // Reset on failure too, or later calls of `create` would go on making plain clips.
        _checking = false;
        throw;
    }
    _checking = false;
}

std::vector<std::string> Layouts::symbolNames() {
    readShipped();
    std::vector<std::string> names;
    names.reserve(_symbols.size());
    for (const auto& [name, symbol] : _symbols) {
        names.push_back(name);
    }
    return names;
}

std::shared_ptr<const Layouts::Symbol> Layouts::find(std::string_view name) {
    if (!_symbols.contains(name)) {
        readShipped();
    }
    const auto entry = _symbols.find(name);
    if (entry == _symbols.end()) {
        throw Error("{}: no layout has the symbol \"{}\"", INDEX, shortened(name, QUOTED_IN_ERROR));
    }
    return entry->second;
}

void Layouts::readShipped() {
    if (_shippedRead) {
        return;
    }
    // `add` replaces by name, so what code has added is copied first and put back after the files:
    // a symbol "menu" added earlier wins over a shipped "menu".
    const auto added = _symbols;
    const XmlDocument index = _files.readXml(INDEX);
    for (const pugi::xml_node file : index.root().children("file")) {
        const std::string_view path = file.attribute("path").value();
        add(_files.readXml(path), path);
    }
    for (const auto& [name, symbol] : added) {
        _symbols[name] = symbol;
    }
    // Set last, so a read that throws is tried again at the next need.
    _shippedRead = true;
}

} // namespace brisvale
