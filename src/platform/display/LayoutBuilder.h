#pragma once

#include "platform/core/Xml.h"
#include "platform/display/Layouts.h"
#include "platform/display/TextFormat.h"

namespace brisvale {

/// A symbol's description, and the file that it came from.
struct Layouts::Symbol {
    /// Keeps the element valid.
    XmlDocument document;
    pugi::xml_node element;
    std::string source;
};

/// Fills one clip with the parts of its symbol.
class LayoutBuilder final {
public:
    LayoutBuilder(Layouts& layouts, LayoutClip& clip);
    ~LayoutBuilder();
    LayoutBuilder(const LayoutBuilder&) = delete;
    LayoutBuilder& operator=(const LayoutBuilder&) = delete;

    void build();

private:
    /// `nesting` counts the elements from the symbol's down to `parent`.
    void addParts(pugi::xml_node parent, Node& holder, int frame, int nesting);
    NodePtr makePart(pugi::xml_node element);
    NodePtr makeImage(pugi::xml_node element) const;
    NodePtr makeAnimation(pugi::xml_node element);
    NodePtr makeText(pugi::xml_node element) const;
    NodePtr makeInput(pugi::xml_node element) const;
    void place(Node& node, pugi::xml_node element) const;

    TextFormat textFormat(pugi::xml_node element) const;
    double number(pugi::xml_node element, const char* name, double whenMissing = 0) const;
    Color color(pugi::xml_node element, const char* name) const;
    /// The index of the attribute's value.
    int choice(pugi::xml_node element, const char* name, std::initializer_list<std::string_view> values,
               int whenMissing) const;
    [[noreturn]] void fail(std::string_view reason) const;

    Layouts& _layouts;
    LayoutClip& _clip;
    std::shared_ptr<const Layouts::Symbol> _symbol;
};

} // namespace brisvale
