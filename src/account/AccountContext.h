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
