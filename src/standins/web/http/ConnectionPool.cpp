#include "standins/web/http/ConnectionPool.h"

#include "platform/core/Log.h"

namespace brisvale::standins {
namespace {

thread_local bool turningAway = false;

} // namespace

ConnectionPool::ConnectionPool(std::size_t workers) : _workers(workers), _pool(workers) {}

bool ConnectionPool::refusing() {
    return turningAway;
}

void ConnectionPool::enqueue(std::function<void()> serve) {
    if (_busy >= _workers) {
        if (_refused++ == 0) {
            log::warning("web stand-ins: turning connections away, all {} workers are busy", _workers);
        }
        turningAway = true;
        serve();
        turningAway = false;
        return;
    }
    if (_refused > 0) {
        log::info("web stand-ins: taking connections again, after turning {} away", _refused);
        _refused = 0;
    }
    ++_busy;
    _pool.enqueue([this, serve = std::move(serve)] {
        serve();
        --_busy;
    });
}

void ConnectionPool::shutdown() {
    _pool.shutdown();
}

} // namespace brisvale::standins
