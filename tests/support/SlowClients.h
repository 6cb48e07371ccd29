#pragma once

#include "support/RawConnection.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace brisvale::test {

/// Clients that start a request and then send a byte of it every tenth of a second, for as long as they live or
/// until the server cuts them off, but no longer than a minute.
class SlowClients final {
public:
    SlowClients(int port, int count, const std::string& start);
    ~SlowClients();
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    /// How many the server has not cut off yet.
    int holding() const { return _holding; }

private:
    void dribble();

    std::vector<std::unique_ptr<RawConnection>> _connections;
    std::atomic<int> _holding = 0;
    std::atomic<bool> _done = false;
    std::thread _thread;
};

} // namespace brisvale::test
