#pragma once

#include "platform/Platform.h"
#include "platform/device/SocialSdk.h"

#include <memory>

namespace brisvale {
class Display;
class Store;
} // namespace brisvale

namespace brisvale::standins {

class LocalDialog;

/// The stand-in for the social network. Its login asks only for a name, and the same name is always the same user. A
/// share is a line in the log. One dialog is open at a time; the next one, or the back key, cancels it.
///
/// Its controls are named `socialName`, `socialLogin`, `socialShare` and `socialCancel`.
class LocalSocialSdk final : public SocialSdk {
public:
    LocalSocialSdk(Platform& platform, Display& display);
    ~LocalSocialSdk() override;

    /// The id of the user of that name.
    static std::string userIdOf(const std::string& name);

    void preferSystemDialogs(bool /*prefer*/) override {}
    void init(const std::string& /*appId*/) override {}
    bool sessionOpen() const override;
    void openSession(const std::vector<std::string>& readPermissions) override;
    void closeSession() override;
    Handle graphRequest(const std::string& object, const std::vector<std::string>& fields, Callback done) override;
    Handle share(const SharedPost& post, Callback done) override;

private:
    using Closed = std::function<void(bool confirmed)>;

    void open(std::shared_ptr<LocalDialog> dialog, Closed closed);
    void close(bool confirmed);
    Value profile() const;

    Platform& _platform;
    Display& _display;
    Store& _session;
    std::shared_ptr<LocalDialog> _dialog;
    Closed _closed;
    bool _loginShown = false;
    Handles _dialogHandles;
};

} // namespace brisvale::standins
