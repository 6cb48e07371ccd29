#pragma once

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace brisvale::standins {

/// The workers of an HTTP server, one for each connection that it serves at a time. A connection that comes while all
/// of them are busy is not queued behind slow clients: it is handed back at once, on the accepting thread, to be
/// turned away.
///
/// A worker is started only when every one that there is is busy, and a connection goes to the worker that became free
/// last. Each thread that frees memory keeps some of it for its own next requests, so a light load handed round all
/// the workers in turn would have the heap grow with their number; this way it stays on the few that the busiest
/// moment needed.
class ConnectionPool final : public httplib::TaskQueue {
public:
    explicit ConnectionPool(std::size_t workers);
    ~ConnectionPool() override;
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    /// True while the connection that the library serves on this thread is one to turn away.
    static bool refusing();

    /// Only the accepting thread calls this.
    void enqueue(std::function<void()> serve) override;
    /// Waits for the connections being served.
    void shutdown() override;

private:
    struct Worker;

    /// The one that became free last, a new one, or none when all that may be started are busy.
    Worker* freeWorker();
    void work(Worker& worker);
    void refuse(const std::function<void()>& serve);

    std::size_t _most;
    std::mutex _mutex;
    bool _stopping = false;
    /// Only the accepting thread adds to these.
    std::vector<std::unique_ptr<Worker>> _workers;
    /// The one that became free last is at the back.
    std::vector<Worker*> _free;
    /// Only the accepting thread counts these.
    std::size_t _refused = 0;
};

} // namespace brisvale::standins
