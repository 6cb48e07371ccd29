/*
 * Reads the two lists and the set files they name, and turns each set into a vector of scaled
 * parts. load() requests both lists, and the callbacks request the sets. Normal sets are all
 * requested at once and stored as they arrive, while tutorial sets pass through a queue. The
 * callbacks also keep the counters behind complete() and the set counts in the configuration. They
 * capture this, so the object must stay in place while requests are open.
 */
#include "assets/TileSets.h"

#include "assets/GameConfig.h"
#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Xml.h"

namespace brisvale {
namespace {

constexpr std::string_view LIST = "TileSetList.xml";
constexpr std::string_view TUTORIAL_LIST = "TutorialTileSetList.xml";

/// The file that a list's entry names.
std::string urlOf(pugi::xml_node entry, std::string_view list) {
    // A missing attribute reads as an empty text, so one test covers both cases.
    const std::string url = entry.attribute("url").value();
    if (url.empty()) {
        throw Error("{}: a TileSet has no url", list);
    }
    return url;
}

} // namespace

void TileSets::load() {
    _requests += _files.load(LIST, [this](const std::string& text) { readList(text); });
    _requests += _files.load(TUTORIAL_LIST, [this](const std::string& text) { readTutorialList(text); });
}

TileSets::Parts TileSets::at(int index, bool tutorial) const {
    const std::vector<Parts>& sets = tutorial ? _tutorial : _normal;
    return index >= 0 && index < std::ssize(sets) ? sets[index] : Parts{};
}

void TileSets::readList(const std::string& text) {
    const XmlDocument list = XmlDocument::parse(text, LIST);
    for (const pugi::xml_node entry : list.root().children("TileSet")) {
        // The view makes this a comparison of text; two plain character pointers would compare
        // addresses.
        const bool isStart = std::string_view(entry.attribute("type").value()) == "start";
        loadSet(urlOf(entry, LIST), [this, isStart](const Parts& parts) {
            _normal.push_back(parts);
            ++_config.TILESET_COUNT;
            if (isStart) {
                // A start set is also kept among the normal ones. If several are marked, the last
                // to arrive stays.
                _start = parts;
            }
        });
    }
    // Counted after the loop has raised _pendingSets, so complete() cannot turn true before the
    // sets of this list are accounted for.
    ++_listsRead;
}

void TileSets::readTutorialList(const std::string& text) {
    const XmlDocument list = XmlDocument::parse(text, TUTORIAL_LIST);
    for (const pugi::xml_node entry : list.root().children("TileSet")) {
        _tutorialUrls.push_back(urlOf(entry, TUTORIAL_LIST));
    }
    ++_listsRead;
    loadNextTutorialSet();
}

// One at a time, so that a set's index is its place in the list.
void TileSets::loadNextTutorialSet() {
    if (_tutorialUrls.empty()) {
        return;
    }
    loadSet(_tutorialUrls.front(), [this](const Parts& parts) {
        _tutorial.push_back(parts);
        ++_config.TUTORIAL_TILESET_COUNT;
        _tutorialUrls.pop_front();
        loadNextTutorialSet();
    });
}

void TileSets::loadSet(const std::string& url, std::function<void(const Parts&)> loaded) {
    ++_pendingSets;
    // Keeps its own copy of the url, as the reference may be to a temporary or to the queue's
    // front, which is popped later.
    _requests += _files.load(url, [this, url, loaded = std::move(loaded)](const std::string& text) {
        const XmlDocument set = XmlDocument::parse(text, url);
        Parts parts;
        for (const pugi::xml_node object : set.root().children("object")) {
            parts.push_back({.name = object.attribute("type").value(),
                             .yPos = toInt(intAttribute(object, "yPos") * _config.SCALEFACTOR),
                             .xPos = toInt(intAttribute(object, "xPos") * _config.SCALEFACTOR)});
        }
        // Lowered before loaded() runs. For a tutorial set that call requests the next one and
        // raises the count again before returning.
        --_pendingSets;
        loaded(parts);
    });
}

} // namespace brisvale
