#include "platform/net/Settling.h"

#include "platform/core/Scheduler.h"
#include "platform/net/CurlHttpClient.h"

#include <thread>

namespace brisvale {

bool settleRequests(Scheduler& scheduler, const CurlHttpClient& http, std::chrono::steady_clock::time_point deadline) {
    // An answer may ask for a file and a file for a request, so one quiet tick proves nothing.
    constexpr int QUIET_TICKS = 3;
    for (int quiet = 0; quiet < QUIET_TICKS;) {
        scheduler.tick();
        if (http.pendingCount() == 0) {
            ++quiet;
        } else if (std::chrono::steady_clock::now() < deadline) {
            quiet = 0;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        } else {
            return false;
        }
    }
    return true;
}

} // namespace brisvale
