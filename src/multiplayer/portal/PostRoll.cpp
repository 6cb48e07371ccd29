/*
 * Decides after a match whether the page shows an advert, and holds the game's sound and the
 * caller's callback until it is over. Whether or not there is an advert, the way ends in `finish`,
 * which turns the sound on and calls back. The whitelist arrives separately and can only change
 * the switch that `start` reads.
 */
#include "multiplayer/portal/PostRoll.h"

#include "multiplayer/portal/PatternSearch.h"
#include "platform/core/Files.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Xml.h"

#include <utility>

namespace brisvale::multiplayer {
namespace {

constexpr int MATCHES_PER_ADVERT = 2;
constexpr double POLL_MS = 100;

// A `postRollDisabled` entry with the text "true" exempts whatever the referrer is. The text of
// any other element is a pattern to search for in the referrer, and without a referrer it exempts
// nobody.
bool exempts(pugi::xml_node entry, const std::optional<std::string>& referrer) {
    if (entry.type() != pugi::node_element) {
        return false;
    }
    if (std::string_view(entry.name()) == "postRollDisabled") {
        return textOf(entry) == "true";
    }
    return referrer && patternOccurs(textOf(entry), *referrer);
}

} // namespace

PostRoll::PostRoll(Platform& platform, GameView view) : _platform(platform), _page(platform), _view(std::move(view)) {}

void PostRoll::loadWhitelist() {
    _whitelistLoad = _platform.files.load(
        "postroll_whitelist.xml", [this](const std::string& content) { applyWhitelist(content); }, [](const Error&) {});
}

void PostRoll::applyWhitelist(const std::string& content) {
    if (const std::optional<XmlDocument> document = XmlDocument::tryParse(content)) {
        const std::optional<std::string> referrer = _page.text("getReferrer");
        const pugi::xml_node list = document->root().child("whiteList");
        // One exempting entry is enough. Without a `whiteList` element the search finds nothing
        // either, which leaves the adverts on.
        _on = list.find_child([&](pugi::xml_node entry) { return exempts(entry, referrer); }).empty();
    }
}

void PostRoll::start(bool allowed, Callback callback) {
    _callback = std::move(callback);
    // The order matters, because `advertIsDue` also counts: a match that is not allowed is not
    // counted, but one is counted even while the whitelist has switched the adverts off.
    if (allowed && advertIsDue() && _on && _page.available()) {
        showAdvert();
    } else {
        finish();
    }
}

bool PostRoll::advertIsDue() {
    // The count runs 1, 0, 1, 0, so the second match is the first with an advert due.
    _matches = (_matches + 1) % MATCHES_PER_ADVERT;
    return _matches == 0;
}

void PostRoll::showAdvert() {
    _view.mute(true);
    _page.call("hideGame", {""});
    _advertPoll = _platform.scheduler.every(POLL_MS, [this] {
        if (_page.flag("getAdDoneShow") == true) {
            _advertPoll.cancel();
            finish();
        }
    });
}

void PostRoll::finish() {
    _view.mute(false);
    // The member is emptied before the call, so a callback that calls `start` again does not lose
    // the new callback it hands over.
    if (const Callback callback = std::exchange(_callback, {})) {
        callback();
    }
}

} // namespace brisvale::multiplayer
