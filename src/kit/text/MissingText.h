#pragma once

#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace brisvale {

/// An id that the language table lacks, with the text to propose for English.
class MissingText final {
public:
    MissingText(std::string id, std::string text);

    const std::string& id() const { return _id; }
    /// Appends the record to `parent` as an entry of a table in those languages.
    pugi::xml_node getXML(pugi::xml_node parent, const std::vector<std::string>& languages) const;

private:
    std::string _id;
    std::string _text;
};

} // namespace brisvale
