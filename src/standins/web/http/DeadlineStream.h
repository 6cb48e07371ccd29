#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <optional>

namespace brisvale::standins {

/// One connection as the HTTP library reads and writes it, where the client has a deadline for sending its whole
/// request, another for taking the whole answer, and a budget of bytes. A client that dribbles or floods is cut off
/// when one of them runs out, rather than holding a worker for as long as it likes.
class DeadlineStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// `stopping` is asked now and then while it waits, so that a server that stops need not wait out a deadline.
    DeadlineStream(socket_t socket, Clock::duration allowed, std::size_t budget, std::function<bool()> stopping);

    /// How far a request had come when the client was cut off for sending more than the budget.
    enum class Overflow { None, RequestLine, Headers, Body };

    /// Why the client was cut off; none while it was not.
    const std::optional<std::string>& cutOff() const { return _cutOff; }
    Overflow overflow() const { return _overflow; }
    /// Whether any of an answer was sent.
    bool answered() const { return _answered; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* into, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    /// False once the deadline has passed or the server stops.
    bool waitFor(short event, Clock::time_point deadline) const;
    std::string allowedText() const;
    void cutOffBecause(std::string reason);
    /// Follows the bytes of a request up to the end of its headers.
    void pass(std::string_view bytes);

    socket_t _socket;
    Clock::duration _allowed;
    std::size_t _budget;
    std::function<bool()> _stopping;
    Clock::time_point _readDeadline;
    std::optional<Clock::time_point> _writeDeadline;
    std::size_t _received = 0;
    std::array<char, 4096> _buffer{};
    std::size_t _buffered = 0;
    std::size_t _taken = 0;
    std::optional<std::string> _cutOff;
    Overflow _overflow = Overflow::None;
    bool _answered = false;
    bool _lineEnded = false;
    /// Of the empty line that ends the headers, how much has been seen: a line end or two, and whether it is whole.
    std::size_t _endSeen = 0;
};

} // namespace brisvale::standins
