/*
 * Collects the names that data files refer to, by running XPath selections over the texture list,
 * the tile sets and the layouts. Index files are read first, and the paths they list are then
 * opened one by one. Each request keeps the file it came from, so that a name that is not found
 * can be traced back. Names are neither sorted nor freed of duplicates here.
 */
#include "names/DataScan.h"

#include "platform/core/Files.h"
#include "platform/core/Xml.h"

#include <regex>

namespace brisvale::test {
namespace {

using enum Kind;

/// Asks for the value of each attribute that the XPath selects.
void ask(Requests& requests, const Files& files, const std::string& file, const char* path, Kind kind) {
    // Held in a variable because the selected nodes point into the document and must not outlive
    // it.
    const XmlDocument document = files.readXml(file);
    for (const pugi::xpath_node& found : document.root().select_nodes(path)) {
        if (const std::string name = found.attribute().value(); !name.empty()) {
            requests.push_back({kind, name, file});
        }
    }
}

void readTextureList(Requests& requests, const Files& files) {
    const std::string file = "TextureList.xml";
    // In XPath a comparison with a missing attribute is false, so entries without a scale are left
    // out here, as are those with scale 2.
    ask(requests, files, file, "*[@scale != 2]/@name", Picture);
    ask(requests, files, file, "*/@content", PictureStem);
    ask(requests, files, file, "*/@destruction", ListEntry);
    ask(requests, files, file, "*/@snd", Sound);

    // Variants are drawn from 1 to their count, so their numbers must leave no gap.
    const std::regex numbered(R"((Lvl.*_)(\d+))");
    for (const std::string& name : listed(files, file, "name")) {
        // The greedy first group runs up to the last underscore: Lvl3_Tree_4 asks for Lvl3_Tree_3,
        // which if listed asks for Lvl3_Tree_2, and so on down to 1, which asks for nothing. A gap
        // thus shows up as a missing entry.
        if (std::smatch parts; std::regex_match(name, parts, numbered) && parts[2] != "1") {
            requests.push_back({ListEntry, parts[1].str() + std::to_string(std::stoi(parts[2]) - 1), file});
        }
    }
}

} // namespace

std::vector<std::string> listed(const Files& files, const std::string& list, const char* attribute) {
    const XmlDocument document = files.readXml(list);
    std::vector<std::string> values;
    for (const pugi::xml_node entry : document.root().children()) {
        // A child without the attribute is skipped, while one with an empty value still adds an
        // empty string.
        if (const pugi::xml_attribute value = entry.attribute(attribute)) {
            values.emplace_back(value.value());
        }
    }
    return values;
}

std::vector<std::string> layoutParts(const Files& files) {
    std::vector<std::string> names;
    for (const std::string& file : listed(files, "layouts/index.xml", "path")) {
        const XmlDocument layout = files.readXml(file);
        // Starts at the children of each symbol, so the symbols' own names are not taken for names
        // of parts.
        for (const pugi::xpath_node& name : layout.root().select_nodes("symbol/*/descendant-or-self::*/@name")) {
            names.emplace_back(name.attribute().value());
        }
    }
    return names;
}

Requests requestsOfData(const Files& files) {
    Requests requests;
    readTextureList(requests, files);
    for (const char* list : {"TileSetList.xml", "TutorialTileSetList.xml"}) {
        for (const std::string& file : listed(files, list, "url")) {
            // Placeholder objects are passed over, so their type needs no entry in the texture
            // list.
            ask(requests, files, file, "object[@type != 'Placeholder']/@type", ListEntry);
        }
    }
    for (const std::string& file : listed(files, "layouts/index.xml", "path")) {
        ask(requests, files, file, "//@texture", LayoutPicture);
        ask(requests, files, file, "//@id", Text);
        ask(requests, files, file, "//place/@symbol", Layout);
    }
    return requests;
}

} // namespace brisvale::test
