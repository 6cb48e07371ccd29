/*
 * Runs the game's login and club handling for tests and records events and requests as lines of
 * text. The constructor sets the service addresses and starts recording, and `start` then creates
 * the manager, which the login action needs. Actions settle before they return, and taking the
 * recorded lines also empties the record.
 */
#include "account/AccountGame.h"

#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

#include <utility>

namespace brisvale::test {
namespace {

// Searches depth first and returns the first match. A node that has the name but is no control is
// passed over, though its children are still searched.
Node* controlNamed(Node& node, const std::string& name) {
    if (node.isControl() && node.name() == name) {
        return &node;
    }
    for (const NodePtr& child : node.children()) {
        if (Node* found = controlNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

AccountGame::AccountGame(const std::string& dataHome, const std::string& rankingUrl, const std::string& partnerUrl)
    : TestDisplay({.dataHome = dataHome}) {
    settings.set("ranking.url", rankingUrl);
    settings.set("partner.server", partnerUrl);
    texts.setLanguageTable(LocalizedTextGame::SHIPPED_TABLE);
    // Recording begins before the manager exists, so events sent during its creation are caught.
    // The prefix tells the hub's events from those of the stage.
    record(WebServiceManager::eventHub(), "hub:");
    record(display.classic(), "");
}

void AccountGame::start() {
    WebServiceManager& manager = _manager.emplace(recorded, _hub, _social, push);
    manager.registerStage(display.classic());
    _listeners += manager.seasonCompleted.connect([this] { _events.emplace_back("winSeason"); });
    _listeners +=
        manager.linkRefused.connect([this](int code) { _events.push_back(fmt::format("linkRefused {}", code)); });
    settle();
}

Lines AccountGame::takeEvents() {
    settle();
    // Leaves an empty list behind, so the next call returns only what came after this one.
    return std::exchange(_events, {});
}

Lines AccountGame::takeRequests() {
    settle();
    return std::exchange(_requests, {});
}

void AccountGame::loginByDevice(const std::string& name) {
    _manager->loginbyDeviceId(name);
    settle();
}

void AccountGame::enterSocialName(const std::string& name) {
    display.typeText(name);
    pressControl("socialLogin");
}

void AccountGame::pressControl(const std::string& name) {
    Node* control = controlNamed(display.classic(), name);
    // Ends only this function, before the null pointer is used. The calling test runs on with a
    // recorded failure.
    ASSERT_NE(control, nullptr) << name;
    press(*control);
    settle();
}

Handle AccountGame::send(HttpRequest request, Callback done) {
    // Done before the request is moved away. Without the ranking address, the expected lines do
    // not depend on where the test server runs.
    _requests.push_back(replaceFirst(request.url, settings.text("ranking.url"), ""));
    return http.send(std::move(request), std::move(done));
}

void AccountGame::record(EventDispatcher& source, const std::string& prefix) {
    // Spelled out, so that a constant with the wrong text is noticed.
    for (const char* name : {"clubRankingLoadError", "reloadTry", "reloadedClublists", "loginSuccess",
                             "loginInProgress", "authFailed", "loginStatusChanged", "requestLoginwindow"}) {
        // The line is put together in the capture, so the handler owns its text and does not refer
        // to `prefix` after this call.
        _listeners += source.on(EventType<>{name}, [this, line = prefix + name] { _events.push_back(line); });
    }
    _listeners += source.on(ClubSelectEvent::SELECT_CLUB, [this, prefix](const ClubSelectEvent& event) {
        _events.push_back(fmt::format("{}selectClub {}", prefix, event.id));
    });
}

AccountTest::Game AccountTest::start() const {
    Game game = prepare();
    game->start();
    return game;
}

void AccountTest::answerAlways(const std::string& body) {
    // The body is captured by value because the server answers with it after this function has
    // returned.
    _broken.emplace([body](const standins::Request&) { return standins::Reply{.body = body}; });
    // Both services share one server, so ranking and partner requests get the same body.
    rankingUrl = partnerUrl = _broken->url();
}

} // namespace brisvale::test
