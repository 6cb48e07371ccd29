#pragma once

#include "platform/storage/DataHome.h"
#include "standins/web/http/HttpServer.h"
#include "standins/web/partner/PartnerAccounts.h"
#include "standins/web/partner/PartnerService.h"
#include "standins/web/ranking/RankingService.h"

namespace brisvale::standins {

/// The ranking service, the partner's account service and the partner's web site, served on one port for as long as
/// this object lives. Any number of them may share a data home.
class WebStandIns final {
public:
    static constexpr const char* RANKING_FILE = "standin-ranking.db";
    static constexpr const char* PARTNER_FILE = "standin-partner.db";

    /// With no data home, everything stays in memory. Throws an `Error` when it cannot listen.
    WebStandIns(const Settings& settings, const Clock& clock, DataHome home,
                const std::string& host = HttpServer::LOOPBACK, int port = HttpServer::ANY_PORT);

    /// Adds a partner account to a data home without serving it. Throws where it cannot.
    static void addAccount(const Settings& settings, const std::string& dataHome, const PartnerAccount& account);

    std::string rankingUrl() const;
    /// Of both the account service and the web site.
    const std::string& partnerUrl() const { return _server.url(); }
    PartnerAccounts& accounts() { return _accounts; }
    /// What the server answers, for a caller that has the request from elsewhere.
    Reply answer(const Request& request);

private:
    DataHome _home;
    RankingService _ranking;
    PartnerAccounts _accounts;
    PartnerService _partner;
    // Last, so that it stops before the services go.
    HttpServer _server;
};

} // namespace brisvale::standins
