/*
 * Joins one game host to the shared arena. Its page and storage are its own, while the clock,
 * files, settings, network and device come from the arena. onCanvas scripts answers of the page,
 * inApp fills a connector and takes the page away, and start builds the facade on what it finds
 * there.
 */
#include "multiplayer/portal/PortalHost.h"

#include "multiplayer_support/TestClient.h"

namespace brisvale::test {
namespace {

Value::List friendsCalled(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    // Just the named friend has the installed flag. Stranger lacks it, so a test can see that such
    // friends are left out.
    Value record = socialUser(name);
    record.set("installed", true);
    return {record, socialUser("Stranger")};
}

PlatformParts withOwn(const PlatformParts& all, Storage& storage, PageBridge& page) {
    return {all.scheduler, all.random, all.files, all.settings, storage, all.http, all.audio, all.device, &page};
}

} // namespace

// page and storage are declared before platform, so both exist when they are handed over here.
PortalHost::PortalHost(Arena& arena) : platform(withOwn(arena.platform.platform, storage, page)), _arena(arena) {}

void PortalHost::onCanvas(const std::string& name, const std::string& friendName) {
    page.answer("zb_fbStatusSet", true);
    page.answer("zb_getUser", name.empty() ? Value() : socialUser(name));
    page.answer("zb_get_FriendsSet", true);
    page.answer("zb_get_Friends", friendsCalled(friendName));
}

void PortalHost::inApp(const std::string& name, const std::string& friendName) {
    platform.page = nullptr;
    context.mobileMode = true;
    context.customSocialConnector = &app;
    app.user = name.empty() ? Value() : socialUser(name);
    app.friends = friendsCalled(friendName);
}

void PortalHost::start() {
    api.emplace(context, *stage, game, *game, &logic, std::vector<std::string>{"interstitialInterval"},
                std::vector<std::string>{"colour"});
    _watch = _arena.watch(api->connector());
    _arena.platform.settle();
    _arena.settle();
}

} // namespace brisvale::test
