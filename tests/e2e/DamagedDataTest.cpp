/*
 * Runs the real programs on installations with damaged files and checks how they end. Each entry
 * of damages() says which file to change, how, and what the error must say; apply() carries it
 * out, and the program is then started and its output collected by finish(). Damage that is found
 * at the start is tried with the windowed game too, the rest only with the driven one after a
 * login. The last test takes sounds away from a game that is already running, which has to carry
 * on.
 */
#include "e2e/DrivenGame.h"
#include "e2e/Installation.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Counted in frames, the unit in which the driven game is moved on.
constexpr int SECOND = 60;
// These patterns must match the shipped layouts letter for letter, since replaceOnce() looks them
// up as plain text.
constexpr const char* LAUNCH_SYMBOL = R"(<symbol name="LaunchIntro">)";
constexpr const char* RESULT_SYMBOL = R"(<symbol name="ResultScreen">)";
constexpr const char* BADGE_SYMBOL = R"(<symbol name="RecordBadge">)";
constexpr const char* RESULT_PANEL = R"(<image texture="panel" x="1136" y="170")";
/// Longer than any line that the game's errors should make.
constexpr std::size_t LONGEST_LINE = 1'000;

// Replaces the first match only. A pattern that is not found throws, so a change to the shipped
// file cannot quietly turn a case into a run on undamaged data.
std::string replaceOnce(const std::string& text, const std::string& pattern, const std::string& replacement) {
    const std::size_t at = text.find(pattern);
    if (at == std::string::npos) {
        throw Error("\"{}\" is not in the file", pattern);
    }
    return std::string(text).replace(at, pattern.size(), replacement);
}

/// Gives the attribute of the texture list's entry another value.
std::string withAttribute(const std::string& list, const std::string& entry, const std::string& attribute,
                          const std::string& value) {
    const std::size_t start = list.find(fmt::format(R"(name="{}")", entry));
    // The search starts at the entry's name, so only attributes written after the name are found.
    // The 3 skips the space, the equals sign and the opening quote, which puts the position on the
    // value's first character.
    const std::size_t at = list.find(fmt::format(R"( {}=")", attribute), start) + attribute.size() + 3;
    // An attribute found beyond the entry's end belongs to a later entry and must not be changed
    // in its place.
    if (start == std::string::npos || at > list.find("/>", start)) {
        throw Error("the entry {} has no {}", entry, attribute);
    }
    return std::string(list).replace(at, list.find('"', at) - at, value);
}

std::string repeat(std::string_view text, int times) {
    std::string repeated;
    for (int time = 0; time < times; ++time) {
        repeated += text;
    }
    return repeated;
}

std::string withBareFrames(std::string atlas) {
    // Strips each frame of all its attributes. The replacement has no space after "frame", so the
    // search does not find it again and moves on to the next one.
    for (std::size_t at = atlas.find("<frame "); at != std::string::npos; at = atlas.find("<frame ", at + 1)) {
        atlas.replace(at, atlas.find("/>", at) + 2 - at, "<frame/>");
    }
    return atlas;
}

/// Symbols that each place the next twice, 2^30 parts in all.
std::string doublingSymbols() {
    // Each of the 30 levels places the next one twice, so a few kilobytes of text stand for over a
    // billion parts. The limit has to take effect before they are all laid out.
    std::string symbols = R"(<symbol name="LaunchIntro"><place symbol="Twice0"/></symbol>)";
    for (int level = 0; level < 30; ++level) {
        symbols +=
            fmt::format(R"(<symbol name="Twice{0}"><place symbol="Twice{1}"/><place symbol="Twice{1}"/></symbol>)",
                        level, level + 1);
    }
    // The last tag is left open on purpose. The result takes the place of the launch symbol's
    // opening tag, so that symbol's old parts and its closing tag now belong to "Replaced", and
    // the file stays well-formed.
    return symbols + R"(<symbol name="Twice30"><quad width="1" height="1"/></symbol><symbol name="Replaced">)";
}

/// Far longer than an error line may quote.
const std::string& hugeValue() {
    // Built on the first call and kept, as several cases use these ten million digits.
    static const std::string value = repeat("9", 10'000'000);
    return value;
}

/// Symbol `name`'s parts lie inside 100,000 groups.
std::string withDeepGroups(const std::string& layouts, const std::string& name) {
    // The name is the symbol's whole opening tag. The groups open right behind it and all close
    // again, so the XML itself is in order and only the depth is wrong.
    return replaceOnce(layouts, name, name + repeat("<group>", 100'000) + repeat("</group>", 100'000));
}

std::string firstHalf(const std::string& text) {
    // Half a file still begins like a proper one, so it can be opened, and the damage shows only
    // while it is being read.
    return text.substr(0, text.size() / 2);
}

std::string damagedInTheMiddle(std::string sound) {
    // Overwrites 400 bytes with zeros a third of the way in. The length and the beginning stay as
    // they were, so the file still looks like a sound and fails only further on.
    sound.replace(sound.size() / 3, 400, 400, '\0');
    return sound;
}

std::string withFirstFrameFarRight(std::string atlas) {
    // The 4 is the length of the space, the x, the equals sign and the quote, so only the value of
    // the first frame's x is replaced.
    const std::size_t at = atlas.find(R"( x=")", atlas.find("<frame ")) + 4;
    return atlas.replace(at, atlas.find('"', at) - at, "99999");
}

/// The PNG's header tells another size; the pixels that follow stay as they were.
std::string withPageSide(std::string png, std::uint32_t side) {
    // In a PNG the width is stored at byte 16 and the height at byte 20, each as four bytes with
    // the highest first. 16384 is 0x4000, which is written as 0, 0, 0x40, 0.
    for (const std::size_t at : {16U, 20U}) {
        for (std::size_t byte = 0; byte < 4; ++byte) {
            png.at(at + byte) = static_cast<char>(side >> (8 * (3 - byte)) & 0xFFU);
        }
    }
    return png;
}

struct Damage {
    // Names the file within the installation. The error line must contain this path as well.
    std::string file;
    /// Makes the damaged file of the shipped one, or none to remove it.
    std::function<std::optional<std::string>(const std::string&)> damage;
    /// What the error says is wrong.
    std::string reason;
    /// Whether it is found before anybody logs in, and so by the game in a window too.
    bool atStart;
};

const std::vector<Damage>& damages() {
    const auto setInTextureList = [](const std::string& entry, const std::string& attribute, const std::string& value) {
        // The strings are captured by copy, because the function is called long after the
        // arguments are gone.
        return [=](const std::string& list) { return withAttribute(list, entry, attribute, value); };
    };
    // The table is built once. The order of the entries does not matter, as each one gets a new
    // installation.
    static const std::vector<Damage> all{
        {"layouts/screens.xml",
         [](const std::string& layouts) {
             // The groups are empty, so the case is about depth alone: 100,000 levels against a
             // limit of 64.
             return replaceOnce(layouts, LAUNCH_SYMBOL,
                                LAUNCH_SYMBOL + repeat("<group>", 100'000) + repeat("</group>", 100'000));
         },
         "more than 64 deep", true},
        {"layouts/screens.xml",
         [](const std::string& layouts) { return replaceOnce(layouts, LAUNCH_SYMBOL, doublingSymbols()); },
         "more than 10000 parts", true},
        // Screens that are first shown after a run, which would otherwise take its result with them.
        {"layouts/screens.xml", [](const std::string& layouts) { return withDeepGroups(layouts, RESULT_SYMBOL); },
         "symbol ResultScreen: its parts lie more than 64 deep", true},
        {"layouts/screens.xml", [](const std::string& layouts) { return withDeepGroups(layouts, BADGE_SYMBOL); },
         "symbol RecordBadge: its parts lie more than 64 deep", true},
        {"layouts/screens.xml",
         [](const std::string& layouts) {
             // Only the texture's name changes, so the layout reads without fault and the error
             // has to come from looking the name up.
             return replaceOnce(layouts, RESULT_PANEL, R"(<image texture="panelX" x="1136" y="170")");
         },
         R"(symbol ResultScreen: there is no texture "panelX")", true},
        {"layouts/screens.xml",
         [](const std::string& layouts) {
             // The reason in this case quotes only the first digits and no closing quote, since
             // the line has to cut the name short.
             return replaceOnce(layouts, RESULT_PANEL,
                                fmt::format(R"(<image texture="{}" x="1136" y="170")", hugeValue()));
         },
         R"(symbol ResultScreen: there is no texture "999999)", true},
        {"layouts/screens.xml",
         [](const std::string& layouts) {
             // Tests a reference from one symbol to another, where the error must name both the
             // symbol that places and the one that is not there.
             return replaceOnce(layouts, R"(<place symbol="LoadyInverted" x="1136")",
                                R"(<place symbol="Nowhere" x="1136")");
         },
         R"(symbol Progress_Spinner: it places the symbol "Nowhere")", true},
        {"symbols/boost-glow/03.svg", [](const std::string&) { return "not a drawing"; }, "not a readable picture",
         false},
        {"TextureList.xml", setInTextureList("D_BoostCollect", "width", "99999999999"), R"(width="99999999999")",
         false},
        {"TextureList.xml", setInTextureList("D_BoostCollect", "width", "-957"), R"(width="-957")", false},
        {"TextureList.xml", setInTextureList("Lvl1_BG1_1", "scale", "0"), R"(scale="0")", false},
        {"TextureList.xml", setInTextureList("Lvl1_BG1_1", "scale", "-3"), R"(scale="-3")", false},
        {"TextureList.xml", setInTextureList("Lvl1_BG1_1", "scale", "1e308"), R"(scale="1e308")", false},
        {"TextureList.xml", setInTextureList("Lvl1_BG1_1", "scale", "abc"), R"(scale="abc")", false},
        {"TextureList.xml", setInTextureList("Lvl1_BG1_1", "scale", hugeValue()), R"(scale="999999)", false},
        {"atlases/standard/menu0.xml", withBareFrames, "a frame has no name", false},
        {"atlases/standard/menu0.xml", withFirstFrameFarRight, "does not lie within its page of", false},
        {"atlases/standard/menu0.png", [](const std::string& png) { return withPageSide(png, 16384); },
         "a page of 16384 by 16384 pixels; a page is at most 4096 on a side", false},
        {"boot/standard.png", [](const std::string&) { return "not a picture"; }, "not a PNG picture", true},
        {"boot/standard.xml", withBareFrames, "a frame has no name", true},
        {"TileSetList.xml",
         [](const std::string& list) { return replaceOnce(list, R"(url="data/tileSet/Lvl1_TileSet_2.xml")", ""); },
         "has no url", false},
        {"sounds/Snd_Jump.ogg", [](const std::string&) { return std::nullopt; }, "No such file", true},
        {"sounds/Snd_CountDone.ogg", [](const std::string&) { return "not a sound"; }, "not an Ogg Vorbis sound", true},
        {"sounds/MainMusic.ogg", damagedInTheMiddle, "the sound is damaged", true},
        {"login_config.xml", [](const std::string&) { return std::nullopt; }, "No such file", true},
        {"login_config.xml", firstHalf, ": line ", true},
        {"translations/Brisvale_translations.xml", [](const std::string&) { return std::nullopt; }, "No such file",
         true},
        {"translations/Brisvale_translations.xml", firstHalf, ": line ", true},
        {"fonts/Carlito-Regular.ttf", firstHalf, R"(the font is damaged: it draws no "A")", true},
        {"fonts/Carlito-BoldItalic.ttf", firstHalf, R"(the font is damaged: it draws no "A")", true},
        {"fonts/Roboto-BlackItalic.ttf", [](const std::string&) { return std::nullopt; }, "No such file", true}};
    return all;
}

/// All that the program wrote, and how it ended.
struct Outcome {
    std::vector<std::string> lines;
    int status = 0;
};

Outcome finish(ChildProcess& program) {
    Outcome outcome;
    // Reads until there are no more lines, so the outcome holds the whole output before the exit
    // status is asked for.
    while (const auto line = program.readLine()) {
        outcome.lines.push_back(*line);
    }
    outcome.status = program.finish();
    return outcome;
}

/// Logs in, which has the texture list worked through, unless the program has ended before.
Outcome driveUntilLoggedIn(const Installation& installation, const TemporaryFolder& home) {
    ChildProcess program(
        {{installation.program("brisvale-drive"), "--size", "1280x720", "--data-home", home.path()}, {}, true});
    // The commands go from the start to a finished login and then leave time for loading. Damage
    // that is not found at the start has to come to light on this way.
    for (const char* command :
         {"frames 200", "settle", "press input", "type Ada", "press accept", "settle", "frames 300", "settle"}) {
        try {
            program.writeLine(command);
        } catch (const Error&) {
            // The program ended early, as it should for damage found at the start. What it wrote
            // is still collected below, so this is no failure of its own.
            break;
        }
    }
    return finish(program);
}

Outcome startInAWindow(const Installation& installation, const TemporaryFolder& home) {
    // SDL's offscreen and dummy drivers let the windowed game run without a display or a sound
    // device. It gets no commands and has to end by itself, so this is used only for damage that
    // is found at the start.
    ChildProcess program({{installation.program("brisvale"), "--size", "1280x720", "--data-home", home.path()},
                          {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"},
                          true});
    return finish(program);
}

void expectTheOneLine(const Outcome& outcome, const std::string& program, const Damage& damage) {
    // Without this check back() would be called on an empty list when the program wrote nothing.
    ASSERT_FALSE(outcome.lines.empty()) << damage.reason;
    // The error has to be the last line; other output may come before it.
    EXPECT_THAT(outcome.lines.back(),
                AllOf(StartsWith(program + ": "), HasSubstr(damage.file), HasSubstr(damage.reason)));
    // Guards against quoting a value in full, which for the huge ones would make a line of ten
    // million characters.
    EXPECT_LT(outcome.lines.back().size(), LONGEST_LINE) << damage.reason;
    // Exactly one line may begin with the program's name, so an error that is reported twice fails
    // as well.
    EXPECT_THAT(outcome.lines, testing::Contains(StartsWith(program + ": ")).Times(1)) << damage.reason;
    EXPECT_EQ(outcome.status, 1) << damage.reason;
}

void apply(const Installation& installation, const Damage& damage) {
    // A damage function that returns nothing asks for the file to be removed instead of rewritten.
    if (const std::optional<std::string> damaged = damage.damage(installation.read(damage.file))) {
        installation.replace(damage.file, *damaged);
    } else {
        installation.remove(damage.file);
    }
}

TEST(DamagedData, EachDamagedShippedFileEndsTheProgramWithOneLineThatNamesIt) {
    for (const Damage& damage : damages()) {
        // Both are new for each case, so no damage or saved data carries over into the next one.
        const Installation installation;
        const TemporaryFolder home;
        apply(installation, damage);
        // The driven game has to fail for every case, whether the damage is found at the start or
        // only after the login.
        expectTheOneLine(driveUntilLoggedIn(installation, home), "brisvale-drive", damage);
        if (damage.atStart) {
            expectTheOneLine(startInAWindow(installation, home), "brisvale", damage);
        }
    }
}

TEST(DamagedData, ASoundThatIsLostAfterTheStartIsSilentAndTheRunsFameStillCounts) {
    const Installation installation;
    const TemporaryFolder home;
    markTutorialPlayed(home);
    DrivenGame game(home, {}, {}, installation.program("brisvale-drive"));
    // The game is already running here, so its check at the start has passed. The same loss of
    // Snd_Jump.ogg before the start is an error in damages().
    installation.remove("sounds/Snd_Jump.ogg");
    installation.replace("sounds/Snd_CountDone.ogg", "not a sound");
    installation.remove("sounds/Snd_NewRecord.ogg");
    game.logIn("Ada");
    game.press("chooseClub");
    game.pickFirstClub();
    game.startRun("quickStart");
    game.frames(SECOND);
    // The height while running, to compare with the one after the tap. y grows downwards, so a
    // jump makes it smaller.
    const int standing = game.runner("y");
    game.send("tap 640 360");
    game.frames(10);
    EXPECT_LT(game.runner("y"), standing) << "the runner jumps";

    game.waitFor(
        "the runner's death", [&] { return game.state()["runner"]["died"] == true; }, 300);
    // The fame is worked out from the runner's own counts after the death and before the result
    // screen, to be compared with what the game shows.
    const int fame = game.runner("distance") + game.runner("coins") + game.runner("stunts");
    game.waitUntilAt("result");
    // Ten seconds, or 600 frames, pass on the result screen before its figure is compared, with
    // the damaged and missing sounds still in place.
    game.frames(10 * SECOND);
    game.send("settle");
    EXPECT_EQ(game.textAfter("Fame"), std::to_string(fame));
    game.press("BtnMainMenu_ResultScreen");
    game.press("rankings");
    game.waitFor("the player's row", [&] { return game.shows("Ada"); });
    // The rankings must show the same fame beside the player's name, so the run was recorded as
    // well as displayed.
    EXPECT_EQ(game.textAfter("Ada"), std::to_string(fame));
}

} // namespace
} // namespace brisvale::test
