#pragma once

#include "platform/core/EventDispatcher.h"

namespace brisvale {

/// The notices of rankings and login. Listeners name them through `WebServiceManager`.
struct AccountEvents {
    // On the classic stage
    static constexpr EventType<> CLUBRANKING_LOAD_ERROR{"clubRankingLoadError"};
    static constexpr EventType<> RELOAD_TRY{"reloadTry"};
    static constexpr EventType<> RELOADED_CLUBLISTS{"reloadedClublists"};
    static constexpr EventType<> AUTH_FAILED{"authFailed"};
    static constexpr EventType<> REQUEST_LOGINWINDOW{"requestLoginwindow"};

    // On the classic stage, then on the event hub
    static constexpr EventType<> LOGIN_SUCCESS{"loginSuccess"};

    // On the event hub
    static constexpr EventType<> LOGIN_IN_PROGRESS{"loginInProgress"};
    static constexpr EventType<> LOGIN_STATUS_CHANGED{"loginStatusChanged"};
};

} // namespace brisvale
