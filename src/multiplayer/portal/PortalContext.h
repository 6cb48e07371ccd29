#pragma once

#include "multiplayer/Connector.h"
#include "platform/Platform.h"

#include <memory>
#include <string>

namespace brisvale {
class ISocialConnector;
class Localization;
class SoundManager;
} // namespace brisvale

namespace brisvale::multiplayer {

class APIManager;
class Main;

/// What the portal layer shares within one host: the host's services, the switches that it sets before it builds its
/// `APIManager`, and what the connectors have learnt. The host owns it, and it outlives the facade.
class PortalContext final : public Current<PortalContext> {
public:
    PortalContext(Platform& hostPlatform, SoundManager& hostSound, Localization& hostUiTexts,
                  Localization& hostGameTexts)
        : platform(hostPlatform), sound(hostSound), uiTexts(hostUiTexts), gameTexts(hostGameTexts) {}

    Platform& platform;
    SoundManager& sound;
    /// The host's `LocalizedTextUI` and `LocalizedTextGame`.
    Localization& uiTexts;
    Localization& gameTexts;

    ConnectorSwitches connectorSwitches;
    /// The host is an app and not a web page.
    bool mobileMode = false;
    /// An app's way to its social network, which stays the app's own. It posts if it also has `ISocialFeatures`.
    ISocialConnector* customSocialConnector = nullptr;
    /// Logs a fixed user in. It comes on by itself in a page that has no social-network login.
    bool testMode = false;

    /// Of the user that the social network's canvas delivered.
    std::string preferredCurrency = "USD";
    std::string fbId;

    /// The first facade built on this context, or null.
    APIManager* facade() const { return _facade; }
    /// Its GUI root, from the moment that starts being built; or null.
    Main* guiRoot() const { return _guiRoot.expired() ? nullptr : *_guiRoot.lock(); }

private:
    friend class APIManager;
    friend class Main;

    APIManager* _facade = nullptr;
    std::weak_ptr<Main*> _guiRoot;
};

} // namespace brisvale::multiplayer
