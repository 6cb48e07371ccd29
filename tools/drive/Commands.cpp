/*
 * Turns each line of text into one action on a `Driver` and one line of JSON in answer. `serve`
 * reads the lines and hands them to `execute`, which strips the indentation, looks up the first
 * word in a table and runs the function beside it with the rest of the line. Those functions check
 * their arguments before they touch the driver, so a usage error changes nothing in the game. A
 * `CommandError` becomes an ordinary answer and the loop goes on, while another exception is
 * answered and then ends the loop.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <sstream>

namespace brisvale::drive {
namespace {

/// A day of play.
constexpr double MOST_FRAMES = 24 * 60 * 60 * Scheduler::FRAME_RATE;

/// What follows a command's name. Reading it as something that it is not throws the command's usage.
class Arguments final {
public:
    Arguments(std::string_view text, std::string_view usage) : _text(text), _usage(usage) {}

    /// All of it, blanks included.
    std::string_view raw() const { return _text; }

    std::string text() const {
        require(!trim(_text).empty());
        return std::string(trim(_text));
    }

    // Splits at white space and accepts exactly `count` finite numbers, so callers can index the
    // result without a check of their own. With a count of 2, both "10" and "10 20 30" throw the
    // usage.
    std::vector<double> numbers(std::size_t count) const {
        std::vector<double> values;
        std::istringstream words{std::string(_text)};
        for (std::string word; words >> word;) {
            values.push_back(toNumber(word));
            require(std::isfinite(values.back()));
        }
        require(values.size() == count);
        return values;
    }

    void none() const { require(trim(_text).empty()); }

    void require(bool condition) const {
        if (!condition) {
            throw CommandError("usage: {}", _usage);
        }
    }

private:
    // Both views are borrowed, the text from the line being run and the usage from the table, so
    // an instance must not outlive that line.
    std::string_view _text;
    std::string_view _usage;
};

void frames(Driver& driver, const Arguments& arguments) {
    const double count = arguments.numbers(1)[0];
    // The range is checked before the conversion to int. At 60 frames a second the limit is
    // 5,184,000, which an int holds. Zero is accepted and runs nothing; 2.5 is refused.
    arguments.require(count >= 0 && count <= MOST_FRAMES && count == std::floor(count));
    driver.frames(toInt(count));
}

void settle(Driver& driver, const Arguments& arguments) {
    arguments.none();
    // Running out of time is no error here: it is only logged, and the command is still answered
    // with the state.
    if (!driver.settle()) {
        log::warning("Requests are still pending after {} s", Driver::SETTLE_LIMIT_SECONDS);
    }
}

void tap(Driver& driver, const Arguments& arguments) {
    const std::vector<double> at = arguments.numbers(2);
    driver.tap({at[0], at[1]});
}

void swipe(Driver& driver, const Arguments& arguments) {
    const std::vector<double> at = arguments.numbers(4);
    driver.swipe({at[0], at[1]}, {at[2], at[3]});
}

void press(Driver& driver, const Arguments& arguments) {
    driver.press(arguments.text());
}

void type(Driver& driver, const Arguments& arguments) {
    // Takes the raw text, since blanks count when typing: "type  hi " with two blanks after the
    // name types " hi ".
    driver.type(arguments.raw());
}

void key(Driver& driver, const Arguments& arguments) {
    if (arguments.text() == "enter") {
        driver.pressEnter();
    } else {
        // Another word than the two known ones throws here, before a key is pressed.
        arguments.require(arguments.text() == "back");
        driver.pressBack();
    }
}

template <bool ACTIVE>
void setActive(Driver& driver, const Arguments& arguments) {
    arguments.none();
    driver.setActive(ACTIVE);
}

void shot(Driver& driver, const Arguments& arguments) {
    driver.shot(arguments.text());
}

struct Command {
    /// Begins with the command's name.
    std::string_view usage;
    void (*run)(Driver&, const Arguments&);
};

// The first word of each usage is the key of the lookup, and the whole usage is the text of the
// error, so renaming a command means editing only its string.
constexpr std::array COMMANDS{Command{"frames N", frames},
                              Command{"settle", settle},
                              Command{"tap X Y", tap},
                              Command{"swipe X1 Y1 X2 Y2", swipe},
                              Command{"press NAME", press},
                              Command{"type TEXT", type},
                              Command{"key enter|back", key},
                              Command{"background", setActive<false>},
                              Command{"foreground", setActive<true>},
                              Command{"shot FILE", shot}};

std::string_view firstWord(std::string_view text) {
    return text.substr(0, text.find_first_of(" \t"));
}

/// Blanks at the end stay, since they may be meant to be typed.
std::string_view withoutIndentAndReturn(std::string_view line) {
    // For a line of blanks the search gives `npos`, which `min` turns into the line's length;
    // removing more than that would be undefined.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    // When nothing but returns is left, the search gives `npos`, and adding 1 wraps it to 0, which
    // yields an empty line.
    return line.substr(0, line.find_last_not_of('\r') + 1);
}

void run(Driver& driver, std::string_view line) {
    const std::string_view name = firstWord(line);
    const auto* command = std::ranges::find(COMMANDS, name, [](const Command& one) { return firstWord(one.usage); });
    if (command == COMMANDS.end()) {
        throw CommandError("unknown command \"{:.40}\"", name);
    }
    // Skips the name and exactly one blank. For a bare "settle" the name's 6 characters plus 1
    // exceed the line's length, and `min` keeps `substr` from throwing an `out_of_range`, which
    // would end `serve`.
    command->run(driver, {line.substr(std::min(name.size() + 1, line.size())), command->usage});
}

std::string errorAnswer(const std::exception& error) {
    // The message may quote bytes from the command that are not valid UTF-8; they are replaced,
    // where the default handler would throw. The indent of -1 keeps the answer on one line.
    return nlohmann::json{{"error", error.what()}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string execute(Driver& driver, std::string_view line) {
    try {
        run(driver, withoutIndentAndReturn(line));
    } catch (const CommandError& error) {
        return errorAnswer(error);
    }
    return driver.state().toJson();
}

void serve(Driver& driver, std::istream& commands, std::ostream& answers) {
    // The exit is tested before the read, so no further line is taken from the input once the game
    // has asked to stop.
    for (std::string line; !driver.headless.device.exitRequested() && std::getline(commands, line);) {
        try {
            // Flushed each time, because a program that waits for this answer before it sends its
            // next command would otherwise wait forever.
            answers << execute(driver, line) << '\n' << std::flush;
        } catch (const std::exception& fatal) {
            // Whoever waits for an answer learns why there will be no more.
            answers << errorAnswer(fatal) << '\n' << std::flush;
            throw;
        }
    }
}

} // namespace brisvale::drive
