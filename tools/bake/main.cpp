#include "bake/Contact.h"
#include "bake/Raster.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace brisvale::bake;

namespace {

void warn(const std::string& message) {
    fmt::print(stderr, "warning: {}\n", message);
}

void contact(const fs::path& art, const ContactOptions& options) {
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
    const Catalog catalog(art, warn);
    writeFile(out, rasterise(Studio(catalog).atRest({.svg = svg}), scale).toPng());
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes Brisvale's drawings into atlases, and shows them to the artist.", "brisvale-bake");
    app.require_subcommand(1);
    fs::path art = "art";
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("--art", art, "The art folder")->capture_default_str();
        return command;
    };

    ContactOptions sheets;
    CLI::App* command = addCommand("contact", "Write contact sheets of clips, movies and pictures");
    command->add_option("--out", sheets.out, "The folder for the sheets")->required();
    command->add_option("--texture-list", sheets.textureList, "Overlay the hit boxes of this texture list");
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
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
