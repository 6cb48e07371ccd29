#pragma once

#include "platform/core/Scheduler.h"
#include "platform/net/HttpClient.h"

#include <map>

namespace brisvale::test {

/// A ranking service and a web site without a network, whose content the test sets. Each answer is made when it is
/// asked for, and arrives `delayMs` of virtual time later.
class ScriptedService final : public HttpClient {
public:
    static constexpr const char* ADDRESS = "http://service.test";

    struct Club {
        int id = 0;
        std::string name;
        int points = 0;
    };

    explicit ScriptedService(Scheduler& scheduler) : _scheduler(scheduler) {}

    Handle send(HttpRequest request, Callback done) override;
    int pendingCount() const override { return 0; }

    /// The paths and queries that begin so, oldest first.
    std::vector<std::string> requestsTo(std::string_view prefix) const;

    std::vector<Club> clubs{{1, "Ravens", 900}, {2, "Mudbrook", 800}, {3, "Harbour", 700}, {4, "Oldmill", 600}};
    std::vector<Club> lastSeason{{3, "Harbour", 1'234'567}, {1, "Ravens", 999}};
    int players = 200;
    std::string playerName = "Marlene";
    std::string playerOrigin = "device";
    int playerRank = 47;
    int playerClub = 4;
    std::map<std::string, std::string> pages;
    bool down = false;
    double delayMs = 0;

private:
    std::string answer(const std::string& target) const;
    std::string famePage(const std::string& target) const;

    Scheduler& _scheduler;
    std::vector<std::string> _requests;
};

} // namespace brisvale::test
