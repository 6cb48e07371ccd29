#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace brisvale {

/// What the share dialog shows.
struct SharedPost {
    std::string caption;
    std::string link;
    std::string title;
    std::string description;
};

/// The social network's SDK on the device: its session, its profile requests and its share dialog. No request is
/// answered during the call that made it.
class SocialSdk {
public:
    enum class SessionEvent { Opened, Information, OpenCancelled, OpenDisabled, OpenError, PermissionsCancelled };
    /// Receives a record, or a null value when there is no result.
    using Callback = std::function<void(const Value&)>;

    virtual ~SocialSdk() = default;

    virtual void preferSystemDialogs(bool prefer) = 0;
    virtual void init(const std::string& appId) = 0;

    /// A session outlives the process.
    virtual bool sessionOpen() const = 0;
    /// Asks the user to log in; the outcome is a session event.
    virtual void openSession(const std::vector<std::string>& readPermissions) = 0;
    virtual void closeSession() = 0;
    Signal<SessionEvent> sessionEvent;

    /// Asks for those fields of an object of the network's graph; "me" is the session's user.
    virtual Handle graphRequest(const std::string& object, const std::vector<std::string>& fields, Callback done) = 0;
    /// Opens the share dialog, which has no result when it is cancelled.
    virtual Handle share(const SharedPost& post, Callback done) = 0;
};

} // namespace brisvale
