/*
 * Reads the command line and runs one of three commands: atlases bakes the game's data and reports
 * its texture memory, contact writes contact sheets, and render draws a single SVG to a PNG. Each
 * command binds its options to variables in main and does its work in a callback that runs inside
 * app.parse. What the work throws thus reaches the handlers at the end of main, which set the exit
 * status.
 */
#include "bake/AtlasSet.h"
#include "bake/Bake.h"
#include "bake/Contact.h"
#include "bake/Raster.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

using namespace brisvale::bake;

namespace {

void warn(const std::string& message) {
    fmt::print(stderr, "warning: {}\n", message);
}

double megabytes(size_t bytes) {
    return static_cast<double>(bytes) / MEGABYTE;
}

void reportMemory(const fs::path& data, const AtlasSet& set, bool listPages) {
    const std::map<std::string, size_t> pages = pageMemory(data, set);
    const size_t memory = textureMemory(data, set);
    fmt::print("{} set: {:.1f} of {} MB of texture memory, on {} pages{}\n", set.name, megabytes(memory),
               megabytes(set.budget), pages.size(), memory > set.budget ? " - OVER BUDGET" : "");
    // A set over its budget lists its pages even without --pages.
    if (listPages || memory > set.budget) {
        for (const auto& [path, bytes] : pages) {
            fmt::print("  {:6.2f} MB  {}\n", megabytes(bytes), path);
        }
    }
}

void atlases(const BakeFolders& folders, const fs::path& cacheFolder, bool listPages) {
    // The variable wins over --cache, but an empty one counts as unset.
    const char* shared = std::getenv("BRISVALE_BAKE_CACHE");
    // The program is its own version: any change to it may change what it draws.
    Cache cache(shared && *shared ? shared : cacheFolder, digest(readFile("/proc/self/exe")));
    const size_t sharedMemory = bake(folders, cache);
    for (const AtlasSet& set : ATLAS_SETS) {
        reportMemory(folders.data, set, listPages);
    }
    fmt::print("libraries and font: {:.1f} MB; {} frames and pages drawn anew\n", megabytes(sharedMemory),
               cache.misses());
}

void contact(const fs::path& art, const ContactOptions& options) {
    // A fault reported here is printed and counted, and the sheets that were written are still
    // listed. Only then does the throw below make the exit status 1.
    int faults = 0;
    const std::vector<fs::path> sheets = writeContactSheets(Catalog(art, warn), options, [&](const std::string& fault) {
        warn(fault);
        ++faults;
    });
    for (const fs::path& sheet : sheets) {
        fmt::print("{}\n", sheet.string());
    }
    if (faults > 0 || sheets.empty()) {
        throw std::runtime_error(faults > 0 ? fmt::format("{} could not be drawn", faults)
                                            : "no name begins like that");
    }
}

void render(const fs::path& art, const fs::path& svg, const fs::path& out, double scale) {
    // The Studio keeps a reference to the catalog, which therefore has to outlive it.
    const Catalog catalog(art, warn);
    // The subject names neither a source nor a view, so atRest takes the view from the SVG itself.
    writeFile(out, rasterise(Studio(catalog).atRest({.svg = svg}), scale).toPng());
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes Brisvale's drawings into atlases, and shows them to the artist.", "brisvale-bake");
    app.require_subcommand(1);
    fs::path art = "art";
    // The commands share one variable for --art, so the option means the same in each and has the
    // same default.
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("--art", art, "The art folder")->capture_default_str();
        return command;
    };

    fs::path data;
    fs::path cache;
    fs::path fonts = "/usr/share/fonts";
    bool listPages = false;
    // This pointer is reused for each command in turn; the app owns the commands, so the earlier
    // ones live on.
    CLI::App* command = addCommand("atlases", "Bake atlases, animation libraries, font and icon");
    command->add_option("--out", data, "The game's data folder")->required();
    command->add_option("--cache", cache, "Where results are kept, unless BRISVALE_BAKE_CACHE says otherwise")
        ->required();
    command->add_option("--fonts", fonts, "Where the bitmap font's typeface is")->capture_default_str();
    command->add_flag("--pages", listPages, "List the texture memory of every page");
    // The callback captures by reference and runs during app.parse, so it sees the parsed values
    // and not those of this moment.
    command->callback([&] { atlases({art, data, fonts}, cache, listPages); });

    ContactOptions sheets;
    command = addCommand("contact", "Write contact sheets of clips, movies and pictures");
    command->add_option("--out", sheets.out, "The folder for the sheets")->required();
    command->add_option("--texture-list", sheets.textureList, "Overlay the hit boxes of this texture list");
    // Zero and negative numbers are turned away while parsing, before contact is called.
    command->add_option("--every", sheets.every, "Take every Nth frame")->check(CLI::PositiveNumber);
    command->add_option("--scale", sheets.scale, "Pixels per stage unit")->check(CLI::PositiveNumber);
    command->add_option("prefixes", sheets.prefixes, "Show only the names that begin like this");
    command->callback([&] { contact(art, sheets); });

    fs::path svg;
    fs::path png;
    double scale = 1;
    command = addCommand("render", "Draw one SVG, which may use data-include and data-frame");
    command->add_option("--out", png, "The PNG file to write")->required();
    command->add_option("--scale", scale, "Pixels per stage unit")->check(CLI::PositiveNumber)->capture_default_str();
    command->add_option("svg", svg, "The drawing")->required();
    command->callback([&] { render(art, svg, png, scale); });

    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::ParseError& error) {
        // ParseError is a std::exception too, so it has to be caught first. A request for help
        // also arrives here; exit prints the help and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
