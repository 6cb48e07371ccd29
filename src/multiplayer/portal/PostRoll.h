#pragma once

#include "multiplayer/portal/GameView.h"
#include "multiplayer/portal/HostingPage.h"

namespace brisvale::multiplayer {

/// The adverts that a hosting page shows after every second match, unless the site that embeds it is exempt.
class PostRoll final {
public:
    using Callback = std::function<void()>;

    PostRoll(Platform& platform, GameView view);

    /// Until it has arrived, and if it never does, no site is exempt.
    void loadWhitelist();

    /// Calls back, with the game's sound on, when the advert is over or at once when there is none. Only matches for
    /// which the container allows one are counted.
    void start(bool allowed, Callback callback);

private:
    void applyWhitelist(const std::string& content);
    bool advertIsDue();
    void showAdvert();
    void finish();

    Platform& _platform;
    HostingPage _page;
    GameView _view;
    bool _on = true;
    int _matches = 0;
    Callback _callback;
    Handle _whitelistLoad;
    Handle _advertPoll;
};

} // namespace brisvale::multiplayer
