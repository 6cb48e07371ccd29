/*
 * Builds a client that shares the arena's platform parts except for storage, so several of them
 * act as separate devices under one clock and one server. Logging in settles the arena and then
 * empties the host's record, so a test sees only the calls that come after the login.
 */
#include "multiplayer_support/TestClient.h"

#include "multiplayer/model/TraceManager.h"

#include <algorithm>
#include <utility>

namespace brisvale::test {
namespace {

// The parts are given by position, with the client's own storage in the fifth place; a change in
// the order of PlatformParts must be followed here.
PlatformParts withStorage(const PlatformParts& shared, Storage& own) {
    return {shared.scheduler, shared.random, shared.files,  shared.settings, own,
            shared.http,      shared.audio,  shared.device, shared.page};
}

} // namespace

SocialUser socialUser(const std::string& name) {
    return Value::Record{{"id", name}, {"socialOrigin", "fb"}, {"name", name}, {"locale", "de_AT"}};
}

// Members are built in the order of their declaration, so host and logic exist before the
// connector that is given them.
TestClient::TestClient(Arena& arena, const ClientOptions& options)
    : storage(options.dataHome),
      platform(withStorage(arena.platform.platform, storage)),
      connector(platform, host, &logic, {}, options.userSettingKeys, options.switches),
      _arena(arena) {
    host.device = options.device;
    // The handles are declared last and thus destroyed first, while the connector they watch is
    // still there.
    _handles += arena.watch(connector);
}

TestClient::TestClient(Arena& arena, const std::string& name, const ClientOptions& options)
    : TestClient(arena, options) {
    logIn(name);
}

void TestClient::logIn(const std::string& name) {
    connector.connect(name.empty() ? SocialUser() : socialUser(name));
    _arena.settle();
    host.takeCalls();
}

// An item that the user has no entry for counts as 0.
int TestClient::owned(int itemId) const {
    const multiplayer::UserItem* item = items().getUserItemById(itemId);
    return item != nullptr ? item->amount() : 0;
}

bool TestClient::traced(std::string_view text) const {
    return std::ranges::any_of(connector.traceManager().traces(), [&](const multiplayer::Trace& trace) {
        return trace.message.find(text) != std::string::npos;
    });
}

std::vector<std::string> TestClient::takeEvents() {
    return std::exchange(_events, {});
}

} // namespace brisvale::test
