/*
 * Declares the game's options on a CLI11 parser, checks their values and turns every way a run can
 * end into an exit status. The options write straight into `_options`, which run() passes to the
 * program once parsing has succeeded. The size goes through setSize() instead, because one
 * argument fills two fields and has to pass checks on both together.
 */
#include "app/CommandLine.h"

#include "platform/core/SettingsFiles.h"
#include "platform/core/Strings.h"
#include "platform/display/ScreenFit.h"
#include "platform/storage/Storage.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace brisvale {
namespace {

// Both bounds are inclusive: 200 and 8192 pass, while 199 and 8193 are refused.
constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 8192;

/// 0 for anything but a number of pixels that a screen can have.
int sideLength(std::string_view text) {
    int pixels = 0;
    // The end has to be reached as well, or "1080px" would pass as 1080. A number too large for an
    // int comes back as an error and so gives 0.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), pixels);
    return error == std::errc() && end == text.end() && pixels >= SMALLEST_SIDE && pixels <= LARGEST_SIDE ? pixels : 0;
}

// As CLI11 expects of a check, an empty string accepts the value and any other text is the
// complaint.
std::string checkWebAddress(const std::string& url) {
    return isWebAddress(url) ? "" : fmt::format("the address must {}", WEB_ADDRESS);
}

std::string checkDataHome(const std::string& folder) {
    return folder.empty() ? "an empty name would keep nothing of the game: name a folder" : "";
}

std::string checkSettingsFile(const std::string& file) {
    return file.empty() ? "an empty name reads no file: name a settings file, or leave the option out" : "";
}

} // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : _parser(std::move(description), std::move(program)) {
    PlatformOptions& platform = _options.platform;
    // Set before the option is declared, because capture_default_str() takes the value for the
    // help text at that moment.
    platform.dataHome = defaultDataHome();

    const auto size = [this](const std::string& text) { setSize(text); };
    _parser.add_option_function<std::string>("--size", size, "The screen in pixels")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", platform.width, platform.height));
    _parser.add_flag("--fullscreen", platform.fullscreen, "Fill the desktop");
    _parser.add_option("--language", platform.language, "The language, as in de or de-AT")->type_name("CODE");
    _parser.add_option("--data-home", platform.dataHome, "Where logins, records and choices are kept")
        ->type_name("DIR")
        ->capture_default_str()
        ->check(checkDataHome);
    _parser.add_option("--settings", platform.settingsFile, "Settings that replace the shipped ones")
        ->type_name("FILE")
        ->check(checkSettingsFile);
    _parser.add_option("--ranking-url", _options.rankingUrl, "A ranking service to use instead of the local one")
        ->type_name("URL")
        ->check(checkWebAddress);
}

// The order of the handlers matters: CLI::Success derives from CLI::ParseError, and that from
// std::exception. With a wider one first, a request for help would be reported as an error. A bad
// argument ends with 2, any other exception with EXIT_FAILURE.
int CommandLine::run(int argc, const char* const* argv, const std::function<void(const GameOptions&)>& program) {
    const auto fail = [this](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", _parser.get_name(), error.what());
        return status;
    };
    try {
        _parser.parse(argc, argv);
        program(_options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return _parser.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, EXIT_BAD_USAGE);
    } catch (const std::exception& error) {
        return fail(error, EXIT_FAILURE);
    }
}

void CommandLine::setSize(const std::string& size) {
    const std::vector<std::string> sides = split(size, "x");
    const int first = sideLength(sides.front());
    // Exactly two parts are needed. Without the count, "1920" would serve as both first and last
    // part and pass for a square, and "1920x5x1080" would lose its middle.
    const int second = sides.size() == 2 ? sideLength(sides.back()) : 0;
    if (first == 0 || second == 0) {
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", size, SMALLEST_SIDE, LARGEST_SIDE));
    }
    // The game is played sideways, so an upright screen is turned.
    const int width = std::max(first, second);
    // "1080x1920" becomes 1920 wide and 1080 high, so the shape checked below is never upright.
    const int height = std::min(first, second);
    const PixelSize screen{width, height};
    const bool tooNarrow = screen.narrowerThan(NARROWEST_SHAPE);
    if (tooNarrow || screen.widerThan(WIDEST_SHAPE)) {
        throw CLI::ValidationError("--size",
                                   fmt::format("\"{}\" is too {}: the game is made for shapes from {}:{} to {}:{}",
                                               size, tooNarrow ? "narrow" : "wide", NARROWEST_SHAPE.wide,
                                               NARROWEST_SHAPE.high, WIDEST_SHAPE.wide, WIDEST_SHAPE.high));
    }
    // Written only after every check, so a refused size leaves the former one in place. The
    // exceptions above reach run() as parse errors and end with the status for bad usage.
    _options.platform.width = width;
    _options.platform.height = height;
}

} // namespace brisvale
