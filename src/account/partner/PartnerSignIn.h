#pragma once

#include "account/partner/PartnerSigner.h"
#include "platform/Platform.h"

namespace brisvale {

/// Asks the partner's account service whose account some credentials open. Checks may overlap: each carries its own
/// credentials and its own callback from the first request to the verdict.
class PartnerSignIn final {
public:
    enum class Outcome { Accepted, Refused, Unreachable };

    struct Verdict {
        Outcome outcome = Outcome::Refused;
        /// Of an accepted account.
        std::string nickname;
    };

    using Callback = std::function<void(const Verdict&)>;

    explicit PartnerSignIn(Platform& platform) : _platform(platform), _signer(platform.settings) {}

    void check(const PartnerCredentials& credentials, const Callback& done);
    /// Drops the checks under way; their callbacks hear nothing.
    void cancel() { _requests.cancel(); }

private:
    void askForVerdict(const PartnerCredentials& credentials, const std::string& accessToken, const Callback& done);

    Platform& _platform;
    PartnerSigner _signer;
    Handles _requests;
};

} // namespace brisvale
