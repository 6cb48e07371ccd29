/*
 * Hands each accepted connection to a worker thread of its own, or serves it on the accepting
 * thread with a flag raised that marks it as refused. One mutex guards the jobs, the free list and
 * the stop flag, while each worker sleeps on its own condition.
 */
#include "standins/web/http/ConnectionPool.h"

#include "platform/core/Log.h"

#include <system_error>
#include <thread>
#include <utility>

namespace brisvale::standins {
namespace {

// Per thread, so that raising it on the accepting thread leaves the connections of the workers
// unaffected.
thread_local bool turningAway = false;

} // namespace

/// A thread, and the connection that it is to serve next.
struct ConnectionPool::Worker {
    // Empty while there is nothing to serve; work waits on that.
    std::function<void()> serve;
    std::condition_variable woken;
    std::thread thread;
};

ConnectionPool::ConnectionPool(std::size_t workers) : _most(workers) {}

ConnectionPool::~ConnectionPool() {
    shutdown();
}

bool ConnectionPool::refusing() {
    return turningAway;
}

void ConnectionPool::enqueue(std::function<void()> serve) {
    std::unique_lock lock(_mutex);
    Worker* worker = freeWorker();
    if (worker == nullptr) {
        // Released first, because refusing serves the connection right here, and workers need the
        // mutex to become free.
        lock.unlock();
        refuse(serve);
        return;
    }
    worker->serve = std::move(serve);
    worker->woken.notify_one();
    lock.unlock();
    if (_refused > 0) {
        log::info("web stand-ins: taking connections again, after turning {} away", _refused);
        _refused = 0;
    }
}

// May run twice, as when the destructor follows an explicit call: threads already joined are
// skipped.
void ConnectionPool::shutdown() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        for (const auto& worker : _workers) {
            worker->woken.notify_one();
        }
    }
    // Joined without the mutex, which a worker must take again before it can end.
    for (const auto& worker : _workers) {
        if (worker->thread.joinable()) {
            worker->thread.join();
        }
    }
}

// The caller holds the mutex. A new worker is returned without entering the free list, as its
// first job follows at once.
ConnectionPool::Worker* ConnectionPool::freeWorker() {
    if (!_free.empty()) {
        Worker* worker = _free.back();
        _free.pop_back();
        return worker;
    }
    if (_workers.size() >= _most) {
        return nullptr;
    }
    // Held by pointer, so that its address stays valid for the thread and the free list when the
    // vector grows.
    auto worker = std::make_unique<Worker>();
    try {
        worker->thread = std::thread([this, &started = *worker] { work(started); });
    } catch (const std::system_error& error) {
        log::warning("web stand-ins: cannot start a worker beside the {} there are: {}", _workers.size(), error.what());
        return nullptr;
    }
    return _workers.emplace_back(std::move(worker)).get();
}

void ConnectionPool::work(Worker& worker) {
    std::unique_lock lock(_mutex);
    for (;;) {
        // The condition is tested before sleeping, so a job set before a new thread got this far
        // is not missed. A job already set is served even when stopping.
        worker.woken.wait(lock, [&] { return worker.serve || _stopping; });
        if (!worker.serve) {
            return;
        }
        std::function<void()> serve = std::exchange(worker.serve, nullptr);
        lock.unlock();
        serve();
        // What the connection captured goes before the worker counts as free.
        serve = nullptr;
        lock.lock();
        _free.push_back(&worker);
    }
}

void ConnectionPool::refuse(const std::function<void()>& serve) {
    if (_refused++ == 0) {
        log::warning("web stand-ins: turning connections away, all {} workers are busy", _workers.size());
    }
    turningAway = true;
    serve();
    turningAway = false;
}

} // namespace brisvale::standins
