#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brisvale::test {

/// A bare TCP connection to a loopback port, for a test that plays a client who dribbles, stalls or floods. No call
/// waits for longer than it is told to.
class RawConnection final {
public:
    /// Throws an `Error` when nothing takes the connection.
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// False when the other side has closed or reset the connection, or takes nothing for a second.
    bool send(std::string_view bytes);
    /// All that comes until the other side closes the connection; none when it is still open after `within`.
    std::optional<std::string> untilClosed(std::chrono::milliseconds within);

private:
    int _socket = -1;
};

} // namespace brisvale::test
