/*
 * Checks credentials in two requests: the first fetches an access token, the second sends the
 * credentials signed with it. The second answer decides between accepted and refused, while a
 * failed request or a missing token gives Unreachable. The callback travels along and hears one
 * verdict, unless cancel() comes first.
 */
#include "account/partner/PartnerSignIn.h"

#include "account/Answers.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"

namespace brisvale {
namespace {

// This is 2^31, so a draw below 1 gives a salt within the range of int32; 0.5 gives 1,073,741,824.
constexpr double SALT_RANGE = 2'147'483'648.0;

PartnerSignIn::Verdict unreachable(const HttpResponse& response) {
    log::warning("The partner service could not be asked: {}",
                 response.ok() ? "its answer is not XML" : response.error);
    return {.outcome = PartnerSignIn::Outcome::Unreachable};
}

PartnerSignIn::Verdict verdictIn(const HttpResponse& response) {
    if (!response.ok()) {
        return unreachable(response);
    }
    if (auto nickname = readAcceptedNickname(response.body)) {
        return {PartnerSignIn::Outcome::Accepted, std::move(*nickname)};
    }
    // An answer that arrived but names no accepted account counts as a refusal, after which a
    // Facebook login goes on under its own identity.
    return {.outcome = PartnerSignIn::Outcome::Refused};
}

} // namespace

void PartnerSignIn::check(const PartnerCredentials& credentials, const Callback& done) {
    const auto onAnswer = [this, credentials, done](const HttpResponse& response) {
        if (const auto token = response.ok() ? readAccessToken(response.body) : std::nullopt) {
            askForVerdict(credentials, *token, done);
        } else {
            done(unreachable(response));
        }
    };
    // Both requests are held in _requests, so cancel() works at either stage.
    _requests += _platform.http.send(_signer.authRequest(_platform.scheduler.epochMs()), onAnswer);
}

void PartnerSignIn::askForVerdict(const PartnerCredentials& credentials, const std::string& accessToken,
                                  const Callback& done) {
    const std::int32_t salt = toInt(_platform.random.next() * SALT_RANGE);
    _requests += _platform.http.send(_signer.loginFeedRequest(credentials, accessToken, salt),
                                     [done](const HttpResponse& response) { done(verdictIn(response)); });
}

} // namespace brisvale
