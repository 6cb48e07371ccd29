#pragma once

#include "app/GameOptions.h"
#include "app/TestGame.h"
#include "standins/device/LocalDeviceSdks.h"
#include "standins/device/LocalPush.h"
#include "standins/device/LocalSocialSdk.h"
#include "standins/device/webview/LocalWebViews.h"
#include "standins/web/LocalServices.h"

namespace brisvale {

/// The stand-ins for all outside parties, which the game is plugged into where the real ones are out of reach.
class LocalParties final {
public:
    /// Writes the addresses of the services into `settings`, which must be the platform's.
    LocalParties(Platform& platform, Display& display, Settings& settings, const Clock& clock,
                 const GameOptions& options);

    OutsideParties parties();

    standins::LocalServices web;
    standins::LocalDeviceSdks device;
    standins::LocalSocialSdk social;
    standins::LocalPush push;
    standins::LocalWebViews webViews;
};

} // namespace brisvale
