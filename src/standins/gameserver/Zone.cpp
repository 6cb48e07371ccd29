/*
 * Sends frames to connected clients, and looks up users and numeric settings for the rest of the
 * game server. Extension pushes and refusals are built as frames, encoded once and handed to the
 * outbox, which every send ends in.
 */
#include "standins/gameserver/Zone.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/gameserver/Protocol.h"

#include <fmt/core.h>

namespace brisvale::standins {

using namespace gameserver;

std::string Peer::name() const {
    return loggedIn() ? fmt::format("user {}", user.id) : "a connection that has not logged in";
}

void Peer::send(const Frame& frame) {
    sendEncoded(encodeFrame(frame));
}

void Peer::sendEncoded(std::string_view encoded) {
    _outbox.send(*this, encoded);
}

void Peer::push(std::string_view command, TypedObject params) {
    send({kind::EXTENSION, {{"command", command}, {"params", std::move(params)}}});
}

void Peer::refuse(std::string_view request, std::string_view subject, std::string_view message) {
    send({kind::FAILED, {{"request", request}, {"subject", subject}, {"message", message}}});
}

Peer* Zone::findPeer(int userId) {
    const auto found = users.find(userId);
    return found != users.end() ? found->second : nullptr;
}

// Walks all logged-in users, since the map is keyed by id; the id overload is the cheaper one.
Peer* Zone::findPeer(std::string_view loginName) {
    for (const auto& [id, peer] : users) {
        if (peer->user.name == loginName) {
            return peer;
        }
    }
    return nullptr;
}

// Ids that are not logged in are skipped, so a caller may pass a list that has gone stale.
void Zone::sendTo(const std::vector<int>& userIds, const Frame& frame) {
    const std::string encoded = encodeFrame(frame);
    for (const int id : userIds) {
        if (Peer* peer = findPeer(id)) {
            peer->sendEncoded(encoded);
        }
    }
}

// The first number of the list: "5,10" gives 5. front() needs at least one entry, so splitting
// must yield one even for a missing key, which is read as empty text.
int Zone::setting(std::string_view key) const {
    return settingList(key).front();
}

std::vector<int> Zone::settingList(std::string_view key) const {
    const auto found = data.settings.find(key);
    std::vector<int> numbers;
    for (const std::string& entry : split(found != data.settings.end() ? found->second : "", ",")) {
        numbers.push_back(toInt(entry));
    }
    return numbers;
}

} // namespace brisvale::standins
