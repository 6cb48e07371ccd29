/*
 * Checks that every name found in the sources and data files is shipped, and that shipped pictures
 * are asked for. The fixture gathers the data files' requests while it is constructed; SetUp loads
 * the assets and adds the sources' requests. The checks then go through that one list by kind and
 * collect a line for each name and place that do not match. The last test changes files and adds
 * requests to prove that such gaps are reported.
 */
#include "app/ShippedSounds.h"
#include "assets/Assets.h"
#include "assets/GameConfig.h"
#include "names/DataScan.h"
#include "names/SourceScan.h"
#include "platform/core/Strings.h"
#include "platform/display/Layouts.h"
#include "support/TestDisplay.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace brisvale::test {
namespace {

using Names = std::set<std::string>;

constexpr const char* GAME_TEXTS = "translations/Brisvale_translations.xml";

/// A frame's name without its four digits.
std::string clipOf(const std::string& frame) {
    // For "Coin0012" the stem is 4 long and the name 8, so "Coin" is left. "Level10" has only two
    // digits at its end and stays whole. With more than four digits only the last four go.
    const std::size_t stem = frame.find_last_not_of("0123456789") + 1;
    return frame.size() >= stem + 4 ? frame.substr(0, frame.size() - 4) : frame;
}

Requests requestsOfSources() {
    SourceScan scan;
    // One scan reads all files before its requests are taken, because a parameter declared in one
    // file gives meaning to literals in calls from another.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BRISVALE_SOURCES)) {
        if (const std::filesystem::path& path = entry.path(); path.extension() == ".h" || path.extension() == ".cpp") {
            scan.read(readFile(path), path.lexically_relative(BRISVALE_SOURCES));
        }
    }
    return scan.requests();
}

/// Holds all that the sources and the data files ask for against all that is shipped.
class NamesTest : public testing::Test, public TestDisplay {
protected:
    void SetUp() override {
        // Loading draws every vector symbol and opens the movies, and throws at what it cannot find.
        _config.TEXTUREATLASLIST = "TextureAtlasList_LowRes.xml";
        _assets.loadXML();
        // init may run only once loading reports that it is ready, and it sets off the second
        // wait. A failed assertion leaves SetUp at once, so the sources are then not scanned.
        ASSERT_TRUE(runUntil([this] { return _assets.isInitReady(); }));
        _assets.init();
        ASSERT_TRUE(runUntil([this] { return _assets.completeLoaded(); }));
        std::ranges::copy(requestsOfSources(), std::back_inserter(requests));
    }

    /// A line for each name and each place that lacks it.
    Names missing() {
        // Emptied first, so that each call reports the files as they are at that moment. Being a
        // set, it also folds repeated requests from the same file into one line.
        _missing.clear();
        checkPictures("TextureAtlasList_mobile.xml", "boot/standard.xml");
        checkPictures("TextureAtlasList_LowRes.xml", "boot/low.xml");
        checkAmong(Kind::ListEntry, "TextureList.xml", listed(files, "TextureList.xml", "name"));
        checkAmong(Kind::Layout, "the layouts", display.layouts().symbolNames());
        checkAmong(Kind::LayoutPart, "the layouts", layoutParts(files));
        check(Kind::Sound, "the sounds",
              [this](const std::string& id) { return files.exists("sounds/" + id + ".ogg"); });
        check(Kind::Movie, "the movies", [this](const std::string& id) { return hasMovie(id); });
        checkTexts(Kind::Text, GAME_TEXTS);
        checkTexts(Kind::PortalText, "GUI_translations.xml");
        return _missing;
    }

    /// The frames of those atlas descriptions, and the clips that they make up.
    Names picturesIn(const std::vector<std::string>& descriptions) const {
        Names pictures;
        for (const std::string& description : descriptions) {
            for (const std::string& frame : listed(files, description, "name")) {
                // Both go in, because a request may name a single frame or the whole clip.
                // "Coin0001" and "Coin0002" give themselves and "Coin".
                pictures.insert({frame, clipOf(frame)});
            }
        }
        return pictures;
    }

    // Read before a test body runs, so a file substituted in a test changes what is found but not
    // what these requests ask for.
    Requests requests = requestsOfData(files);

private:
    // Makes one line for each request of that kind that fails the test, so the same name asked for
    // by two files is reported twice.
    void check(Kind kind, std::string_view place, const std::function<bool(const std::string&)>& exists) {
        for (const Request& request : requests) {
            if (request.kind == kind && !exists(request.name)) {
                _missing.insert(fmt::format("{} of {} is not in {}", request.name, request.file, place));
            }
        }
    }

    template <typename Range>
    void checkAmong(Kind kind, std::string_view place, const Range& names) {
        check(kind, place, [&](const std::string& name) { return std::ranges::find(names, name) != names.end(); });
    }

    // Names must match whole, although the game would settle for a longer one that begins so.
    void checkPictures(const std::string& list, const std::string& launchPage) {
        Names pictures = picturesIn(listed(files, list, "urlXml"));
        const XmlDocument textureList = files.readXml("TextureList.xml");
        // Entries with scale 1 count as pictures by themselves, although no atlas description has
        // to list them.
        for (const pugi::xpath_node& symbol : textureList.root().select_nodes("*[@scale = 1]/@name")) {
            pictures.insert(symbol.attribute().value());
        }
        checkAmong(Kind::Picture, list, pictures);
        check(Kind::PictureStem, list, [&](const std::string& stem) {
            // In sorted order the names that begin with the stem stand together, starting at the
            // first name not less than it. Looking at that one name is enough: if it does not
            // begin with the stem, none does.
            const auto first = pictures.lower_bound(stem);
            return first != pictures.end() && first->starts_with(stem);
        });
        // Merged only after the two checks above, so that a launch page picture satisfies layouts
        // but not a request from elsewhere.
        pictures.merge(picturesIn({launchPage}));
        checkAmong(Kind::LayoutPicture, list, pictures);
    }

    void checkTexts(Kind kind, const char* file) {
        const XmlDocument table = files.readXml(file);
        // The language serves as the place, so a text that lacks only its Italian version gives
        // one line, ending in "is not in it".
        for (const char* language : {"en", "de", "es", "fr", "it", "ru"}) {
            check(kind, language, [&](const std::string& id) {
                // A row that is not there yields a null node, whose child is null as well, so no
                // check is needed between the two lookups.
                return !textOf(table.root().find_child_by_attribute("text", "id", id.c_str()).child(language)).empty();
            });
        }
    }

    // A movie may be lacking in two ways, as a null result or as a thrown Error, and both count as
    // missing. Other exceptions pass through and fail the test.
    bool hasMovie(const std::string& id) const {
        try {
            return _assets.getMovie(id) != nullptr;
        } catch (const Error&) {
            return false;
        }
    }

    GameConfig _config;
    // Stands after _config because it is constructed with it, and members are initialized in the
    // order of their declaration.
    Assets _assets{platform, display, _config};
    Names _missing;
};

TEST_F(NamesTest, EveryNameThatIsAskedForExists) {
    // One failure for each line, so a single run shows all that is missing.
    for (const std::string& line : missing()) {
        ADD_FAILURE() << line;
    }
}

TEST_F(NamesTest, EverySoundThatIsAskedForIsCheckedAtStart) {
    for (const Request& request : requests) {
        // Goes through the sounds asked for by data files as well as by sources, so a sound that
        // only a tile or texture entry names must be in the list too.
        if (request.kind == Kind::Sound) {
            EXPECT_THAT(ShippedSounds::IDS, testing::Contains(request.name)) << request.file;
        }
    }
}

// Were the scan blind to some way of asking, the pictures that are asked for in that way would turn up here.
TEST_F(NamesTest, EveryPictureIsAskedFor) {
    Names unused;
    for (const std::string& picture : picturesIn(listed(files, "TextureAtlasList_mobile.xml", "urlXml"))) {
        // Counts by clip, so one request for "Coin" or for "Coin0001" makes all frames of that
        // clip used. Requests for a mere stem do not count as use.
        unused.insert(clipOf(picture));
    }
    for (const Request& request : requests) {
        if (request.kind == Kind::Picture || request.kind == Kind::LayoutPicture) {
            unused.erase(clipOf(request.name));
        }
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST_F(NamesTest, WhatIsNewOrLostIsReported) {
    // A new scan knows only the parameters in its own text, so the snippet has to declare addBadge
    // as well as call it. "noName" belongs to the inner call of at and is not asked for; "Coin"
    // and "boost" both stand in the texture argument, and "Coin" is shipped.
    SourceScan scan;
    scan.read(R"cpp(
        void addBadge(Node& parent, std::string_view texture); // "Snd_InAComment"
        addBadge(at(1, "noName"), won ? "Coin" : "boost");
        assets.getMovie("Parade");
    )cpp",
              "New.cpp");
    std::ranges::copy(scan.requests(), std::back_inserter(requests));
    // Takes the file away altogether, after the requests were gathered.
    files.substitute("sounds/Snd_Land.ogg", std::nullopt);
    // Renames only the launch pictures of the low resolution list, so the other list must still
    // find its own.
    files.substitute("boot/low.xml", replaceAll(files.read("boot/low.xml"), "\"Title", "\"Lost"));
    const std::string texts = files.read(GAME_TEXTS);
    // The closing quote in the search keeps longer ids such as TEXT_TUTORIAL_10 from matching.
    const std::size_t italian = texts.find("<it>", texts.find("\"TEXT_TUTORIAL_1\""));
    // Cuts what stands between the tags but keeps the tags, so this covers a text that is present
    // and empty.
    files.substitute(GAME_TEXTS, texts.substr(0, italian) + "<it>" + texts.substr(texts.find("</it>", italian)));

    // "boost" is expected once for each atlas list, and "Snd_Land" once for each file that asks
    // for it.
    EXPECT_THAT(missing(),
                testing::UnorderedElementsAre(
                    "boost of New.cpp is not in TextureAtlasList_mobile.xml",
                    "boost of New.cpp is not in TextureAtlasList_LowRes.xml", "Parade of New.cpp is not in the movies",
                    testing::MatchesRegex("Snd_Land of run/.* is not in the sounds"),
                    "Snd_Land of app/ShippedSounds.h is not in the sounds",
                    testing::MatchesRegex("Title of .* is not in TextureAtlasList_LowRes.xml"),
                    testing::MatchesRegex("TEXT_TUTORIAL_1 of .* is not in it")));
}

} // namespace
} // namespace brisvale::test
