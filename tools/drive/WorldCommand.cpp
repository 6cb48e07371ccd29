/*
 * Prints the world that the generator builds from a file of integers and a seed. The file is read
 * first, so a bad one fails before the platform starts. Then frames run until the assets are
 * complete, and the listing is written line by line.
 */
#include "drive/WorldCommand.h"

#include "kit/KitServices.h"
#include "platform/sdl/HeadlessPlatform.h"
#include "run/PlayFieldContainer.h"
#include "run/RunServices.h"
#include "run/world/WorldListing.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace brisvale::drive {
namespace {

/// White space or commas lie between the integers.
std::vector<int> readDraws(const std::string& path) {
    std::string text = readFile(path);
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::vector<int> draws;
    for (std::string word; words >> word;) {
        const char* const end = word.data() + word.size();
        // The new element is counted before parsing, so in "4, 7, x" the error names draw 3.
        // Testing `stop` refuses "12a", whose start alone would parse; a number too large for an
        // int sets `error`.
        const auto [stop, error] = std::from_chars(word.data(), end, draws.emplace_back());
        if (error != std::errc() || stop != end) {
            throw Error("{}: draw {}, \"{:.40}\", is not an integer", path, draws.size(), word);
        }
    }
    return draws;
}

} // namespace

void printWorld(const std::string& drawsFile, std::uint64_t seed, std::ostream& output) {
    const std::vector<int> draws = readDraws(drawsFile);

    // The generator goes by the widths of the pictures, which are known once the assets are complete.
    HeadlessPlatform headless({}, seed);
    const KitServices kit(headless.platform, headless.display);
    RunServices run(headless.platform, headless.display);
    headless.display.classic().add<PlayFieldContainer>();
    while (!run.assets.completeLoaded()) {
        headless.frame();
        // Initialising is a step of its own within the loading, taken between frames as soon as
        // the assets report that they are ready for it.
        if (run.assets.isInitReady()) {
            run.assets.init();
        }
    }
    for (const std::string& line : listWorld(run, draws)) {
        output << line << '\n';
    }
    // The display belongs to `headless`, which is destroyed after `run` and `kit`. Emptying both
    // stages here keeps the nodes from outliving those services.
    headless.display.classic().removeChildren();
    headless.display.scene().removeChildren();
}

} // namespace brisvale::drive
