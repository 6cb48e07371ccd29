#pragma once

#include "account/AnswerReader.h"
#include "account/PlayerInfo.h"
#include "platform/Platform.h"
#include "platform/core/EventDispatcher.h"
#include "platform/net/HttpClient.h"

namespace brisvale {

class PushService;

/// What the parts of `WebServiceManager` share: the player, the way to the ranking service, and where notices go.
struct AccountContext {
    /// The longest answer of the ranking service that is read. Its longest real answers, a table of a few hundred clubs
    /// or a page of players, take some tens of kilobytes; one of this size still leaves the game within its memory
    /// however it is made, where a tree of a few megabytes of empty elements would not.
    static constexpr std::size_t MAX_ANSWER_BYTES = std::size_t{512} * 1024;

    Platform& platform;
    EventDispatcher& hub;
    PushService& push;
    EventDispatcher* stage = nullptr;
    /// While it is empty every request fails, as if the service were down.
    std::string serviceBase;
    PlayerInfo player;
    AnswerReader answers{platform.scheduler};

    Handle get(const std::string& pathAndQuery, HttpClient::Callback done) const;
    /// Tells the push service which club the player is in.
    void tagClub() const;

    /// The notice is dropped while there is no stage.
    template <typename... Args>
    void dispatchOnStage(EventType<Args...> type, std::type_identity_t<Args>... args) const {
        if (stage != nullptr) {
            stage->dispatch(type, args...);
        }
    }
};

} // namespace brisvale
