#pragma once

#include "platform/net/HttpClient.h"

#include <memory>

namespace brisvale {

class Scheduler;

/// The real HTTP client: libcurl's transfers, moved along each time the scheduler polls.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(Scheduler& scheduler);
    ~CurlHttpClient() override;

    Handle send(HttpRequest request, Callback done) override;
    int pendingCount() const override;

private:
    struct Transfer;
    struct Transfers;

    void poll();
    void deliverAnswers();

    std::unique_ptr<Transfers> _transfers;
    Handle _polling;
};

} // namespace brisvale
