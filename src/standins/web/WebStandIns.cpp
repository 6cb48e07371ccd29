#include "standins/web/WebStandIns.h"

#include "platform/core/Settings.h"
#include "standins/web/partner/PartnerSite.h"

#include <filesystem>

namespace brisvale::standins {
namespace {

std::string fileIn(const std::string& dataHome, const char* name) {
    return dataHome.empty() ? "" : dataHome + "/" + name;
}

} // namespace

WebStandIns::WebStandIns(const Settings& settings, const Clock& clock, const std::string& dataHome,
                         const std::string& host, int port)
    : _ranking(fileIn(dataHome, RANKING_FILE), clock),
      _accounts(fileIn(dataHome, PARTNER_FILE), settings.text("partner.passphraseSuffix")),
      _partner(_accounts, settings, clock),
      _server([this](const Request& request) { return answer(request); }, host, port) {}

void WebStandIns::addAccount(const Settings& settings, const std::string& dataHome, const PartnerAccount& account) {
    std::filesystem::create_directories(dataHome);
    const std::string path = fileIn(dataHome, PARTNER_FILE);
    // A server would carry on in memory where it cannot write. Here that would only pretend to have added the account.
    const Database writable(path, "PRAGMA user_version = 1");
    PartnerAccounts(path, settings.text("partner.passphraseSuffix")).add(account);
}

std::string WebStandIns::rankingUrl() const {
    return fmt::format("{}/{}", _server.url(), RankingService::SERVLET);
}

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
