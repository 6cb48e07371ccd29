/*
 * Builds the menus for the tests and offers ways to log in, change screens, press nodes and read
 * texts. The constructor loads the art, but the account is made only in enter, so a test can
 * prepare the service in between. Moves between screens and presses by name run a few frames,
 * enough for an answer unless a delay is set.
 */
#include "screens/MenuGame.h"

#include "platform/display/Layouts.h"
#include "platform/display/TextEngine.h"
#include "run/PlayField.h"
#include "run/PlayFieldContainer.h"
#include "screens/LayoutClasses.h"

namespace brisvale::test {
namespace {

constexpr int FRAMES_TO_ANSWER = 4;

// Goes depth first and looks at the children before the node itself, so an inner node wins over an
// outer one of the same name. A hidden node hides everything below it.
Node* findVisible(Node& node, std::string_view name) {
    if (!node.visible()) {
        return nullptr;
    }
    for (const NodePtr& child : node.children()) {
        if (Node* found = findVisible(*child, name)) {
            return found;
        }
    }
    return node.name() == name ? &node : nullptr;
}

// Skips nodes that are squashed to no height as well, which findVisible does not. Such a node can
// be found by name while its text is not reported.
void collectTexts(const Node& node, Lines& texts) {
    if (!node.visible() || node.scaleY() == 0) {
        return;
    }
    if (const auto* field = dynamic_cast<const TextField*>(&node)) {
        texts.push_back(field->text());
    }
    for (const NodePtr& child : node.children()) {
        collectTexts(*child, texts);
    }
}

} // namespace

MenuGame::MenuGame(const TestOptions& options) : TestDisplay(options) {
    settings.set("ranking.url", ScriptedService::ADDRESS);
    settings.set("partner.site", ScriptedService::ADDRESS);
    kit.texts.setLanguageTable(LocalizedTextGame::SHIPPED_TABLE);
    kit.buttons.mobile = true;
    services.games.init();
    registerLayoutClasses(display.layouts());
    // These functions read run, which is destroyed before the display in the base class, so no
    // texture may be asked for after that.
    display.layouts().setTextureSource({[this](std::string_view name) { return run.assets.getTexture(name); },
                                        [this](std::string_view name) { return run.assets.getTextureVector(name); }});
    display.textEngine().registerBitmapFont("boot/FontTexture.png", "boot/FontXml.xml");
    display.classic().add<PlayFieldContainer>();
    EXPECT_TRUE(runUntil([this] { return run.assets.isInitReady(); }));
}

MenuGame::~MenuGame() {
    // Screens take their leave of the services, so they go first.
    display.classic().removeChildren();
    // This layer is static and would otherwise carry its nodes into the next test.
    PlayField::menuLayer().removeChildren();
}

void MenuGame::enter() {
    account.emplace(scripted, hub, social, push);
    // Connected before the login, so that the club list which the login brings is not missed.
    _clubList = account->clubListLoaded.connect([this](const auto& clubs) { menus.clubSelection.setClubs(clubs); });
    account->registerStage(display.classic());
    frames(FRAMES_TO_ANSWER);
    account->loginbyDeviceId(service.playerName);
    frames(FRAMES_TO_ANSWER);
    host = display.classic().add<GameContainer>();
}

void MenuGame::go(int state) {
    host->gotoScreen(state);
    frames(FRAMES_TO_ANSWER);
}

void MenuGame::press(std::string_view name) {
    Node* node = visible(name);
    // A failure here leaves this method only, and the calling test runs on.
    ASSERT_NE(node, nullptr) << name << " is not shown";
    press(*node);
    frames(FRAMES_TO_ANSWER);
}

Node* MenuGame::visible(std::string_view name) {
    // The classic tree is searched first and wins when both hold the name. It is also the one
    // drawn on top, as texts puts it last.
    Node* classic = findVisible(display.classic(), name);
    return classic != nullptr ? classic : findVisible(display.scene(), name);
}

Lines MenuGame::texts() {
    Lines all = textsOf(display.scene());
    collectTexts(display.classic(), all);
    return all;
}

Lines MenuGame::textsOf(const Node& node) {
    Lines all;
    collectTexts(node, all);
    return all;
}

double MenuGame::progress(std::string_view achievement) {
    // The id must be a known one, because the result is dereferenced at once.
    return services.achievements.getAchievementById(achievement)->currentProgress;
}

} // namespace brisvale::test
