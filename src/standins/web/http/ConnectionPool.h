#pragma once

#include <httplib.h>

#include <atomic>

namespace brisvale::standins {

/// The workers of an HTTP server, one for each connection that it serves at a time. A connection that comes while all
/// of them are busy is not queued behind slow clients: it is handed back at once, on the accepting thread, to be
/// turned away.
class ConnectionPool final : public httplib::TaskQueue {
public:
    explicit ConnectionPool(std::size_t workers);

    /// True while the connection that the library serves on this thread is one to turn away.
    static bool refusing();

    void enqueue(std::function<void()> serve) override;
    void shutdown() override;

private:
    std::size_t _workers;
    std::atomic<std::size_t> _busy = 0;
    /// Only the accepting thread counts these.
    std::size_t _refused = 0;
    httplib::ThreadPool _pool;
};

} // namespace brisvale::standins
