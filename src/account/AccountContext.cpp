/*
 * Sends requests under the shared service address with the shared answer limit, and tags the
 * player's club as decimal text.
 */
#include "account/AccountContext.h"

#include "platform/device/PushService.h"

namespace brisvale {

Handle AccountContext::get(const std::string& pathAndQuery, HttpClient::Callback done) const {
    return platform.http.send({.url = serviceBase + pathAndQuery, .maxAnswerBytes = MAX_ANSWER_BYTES}, std::move(done));
}

void AccountContext::tagClub() const {
    push.setTag("clubid", std::to_string(player.club));
}

} // namespace brisvale
