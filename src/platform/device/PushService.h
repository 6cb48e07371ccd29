#pragma once

#include "platform/core/Error.h"
#include "platform/core/Signal.h"

#include <string>

namespace brisvale {

/// A failure of the push service, with the service's own number for it.
class PushError final : public Error {
public:
    PushError(int number, std::string_view message) : Error("{}", message), _number(number) {}

    int number() const { return _number; }

private:
    int _number;
};

/// The push-notification SDK on the device.
class PushService {
public:
    virtual ~PushService() = default;

    /// Starts the registration, which later raises one of the two signals. May throw `PushError`.
    virtual void init(const std::string& appId, const std::string& senderNumber, bool sandbox, bool showAlerts) = 0;
    /// With the device's token, which is a secret.
    Signal<const std::string&> tokenRegistered;
    /// With the reason.
    Signal<const std::string&> registrationFailed;

    /// Labels this device, so that a message can be sent to all that carry a label. Never throws.
    virtual void setTag(const std::string& name, const std::string& value) = 0;
};

} // namespace brisvale
