/*
 * Serves the ranking service, the partner's account service and its web site through one HTTP
 * server, choosing between them by the first step of the request's path. Accounts can also be
 * added to the same database file without a server.
 */
#include "standins/web/WebStandIns.h"

#include "platform/core/Settings.h"
#include "standins/web/partner/PartnerSite.h"

#include <algorithm>

namespace brisvale::standins {

static_assert(std::ranges::find(DataHome::DATABASES, std::string_view(WebStandIns::RANKING_FILE)) !=
                      DataHome::DATABASES.end() &&
                  std::ranges::find(DataHome::DATABASES, std::string_view(WebStandIns::PARTNER_FILE)) !=
                      DataHome::DATABASES.end(),
              "the data home knows the stand-ins' files as the game's");

// Members are built in the order of their declaration, so the services exist before the server can
// call answer. The files come from _home, as the parameter has been moved from by then.
WebStandIns::WebStandIns(const Settings& settings, const Clock& clock, DataHome home, const std::string& host, int port)
    : _home(std::move(home)),
      _ranking(_home.file(RANKING_FILE), clock),
      _accounts(_home.file(PARTNER_FILE), settings.text("partner.passphraseSuffix")),
      _partner(_accounts, settings, clock),
      _server([this](const Request& request) { return answer(request); }, host, port) {}

void WebStandIns::addAccount(const Settings& settings, const std::string& dataHome, const PartnerAccount& account) {
    const std::string path = DataHome(dataHome).file(PARTNER_FILE);
    // A server would carry on in memory where it cannot write. Here that would only pretend to have added the account.
    const Database writable(path, "PRAGMA user_version = 1");
    // Takes the suffix from the same setting as the serving constructor, so both open the accounts
    // alike.
    PartnerAccounts(path, settings.text("partner.passphraseSuffix")).add(account);
}

std::string WebStandIns::rankingUrl() const {
    return fmt::format("{}/{}", _server.url(), RankingService::SERVLET);
}

// The request must have at least one path step. A first step that matches none of the names falls
// through to the web site.
Reply WebStandIns::answer(const Request& request) {
    const std::string& first = request.steps().front();
    if (first == RankingService::SERVLET) {
        return _ranking.answer(request);
    }
    if (first == "AUTH") {
        return _partner.auth(request);
    }
    if (first == "FEED") {
        return _partner.loginFeed(request);
    }
    return answerPartnerSite(request, _accounts);
}

} // namespace brisvale::standins
