#pragma once

#include <chrono>

namespace brisvale {

class CurlHttpClient;
class Scheduler;

/// For a platform on a virtual clock: delivers files and network answers, with that clock standing still, until no
/// request is pending. False if the real time ran out first.
bool settleRequests(Scheduler& scheduler, const CurlHttpClient& http,
                    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

} // namespace brisvale
