#include "support/SlowClients.h"

#include <chrono>

namespace brisvale::test {

SlowClients::SlowClients(int port, int count, const std::string& start) {
    for (int i = 0; i < count; ++i) {
        _connections.push_back(std::make_unique<RawConnection>(port));
        _connections.back()->send(start);
    }
    _holding = count;
    _thread = std::thread([this] { dribble(); });
}

SlowClients::~SlowClients() {
    _done = true;
    _thread.join();
}

void SlowClients::dribble() {
    constexpr int MOST_BYTES = 600;
    std::vector<bool> cutOff(_connections.size());
    for (int sent = 0; sent < MOST_BYTES && !_done && _holding > 0; ++sent) {
        for (std::size_t i = 0; i < _connections.size(); ++i) {
            if (!cutOff[i] && !_connections[i]->send("x")) {
                cutOff[i] = true;
                --_holding;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace brisvale::test
