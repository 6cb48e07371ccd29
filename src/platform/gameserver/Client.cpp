/*
 * Takes a game-server connection from its configuration through a pending socket to an open link,
 * and feeds the frames that arrive into the session. The scheduler's poll drives it: while
 * `_connecting` is set it waits for the socket, and once `_link` has taken that socket over it
 * exchanges frames. `_deadline` limits the wait. When the link closes, link and session are
 * emptied before the loss is announced.
 */
#include "platform/gameserver/Client.h"

#include "platform/Platform.h"
#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Xml.h"
#include "platform/gameserver/Link.h"
#include "platform/net/HttpClient.h"

#include <system_error>

namespace brisvale::gameserver {
namespace {

constexpr double CONNECT_TIMEOUT_MS = 10'000;

} // namespace

Client::Client(Platform& platform) : _platform(platform), _poll(platform.scheduler.onPoll([this] { poll(); })) {}

// The header only declares Link and Socket, so the owning pointers must be destroyed here, where
// both types are complete.
Client::~Client() = default;

void Client::loadConfig(const std::string& location) {
    if (location.starts_with("http://") || location.starts_with("https://")) {
        _loading = _platform.http.get(location, [this](const HttpResponse& response) {
            if (response.ok()) {
                useConfig("the configuration", response.body);
            } else {
                configFailed.emit(response.error);
            }
        });
        return;
    }
    _loading = _platform.files.load(
        location, [this, location](const std::string& xml) { useConfig(location, xml); },
        [this](const Error& error) { configFailed.emit(error.what()); });
}

void Client::useConfig(const std::string& location, const std::string& xml) {
    const auto document = XmlDocument::tryParse(xml);
    const pugi::xml_node root = document ? document->root() : pugi::xml_node();
    const double port = toNumber(textOf(root.child("port")));
    const Config config{textOf(root.child("host")), toInt(port), textOf(root.child("zone"))};
    // The range is negated so that a port that is not a number is refused too: a comparison with
    // NaN is false.
    if (config.host.empty() || !(port >= 1 && port <= UINT16_MAX)) {
        configFailed.emit(location + " is not XML with a host and a port from 1 to 65535");
        return;
    }
    // Connecting first lets a listener call it off.
    connect(config);
    configLoaded.emit(config);
}

void Client::connect(Config config) {
    if (_link) {
        throw Error("the game-server client is still connected");
    }
    _config = std::move(config);
    try {
        _connecting = std::make_unique<Socket>(_config.host, _config.port);
        _deadline = _platform.scheduler.after(CONNECT_TIMEOUT_MS, [this] { failConnecting("Connection timed out"); });
    } catch (const std::system_error& error) {
        // The delay of 0 makes the signal come from the scheduler and not from inside `connect`.
        // Since `_deadline` holds it, `disconnect` can still cancel it.
        _deadline = _platform.scheduler.after(0, [this, reason = error.code().message()] { socketError.emit(reason); });
    }
}

void Client::disconnect() {
    _loading.cancel();
    _deadline.cancel();
    _connecting.reset();
    if (_link) {
        // This leaves `_link` set, so a listener may disconnect in the middle of `pollLink`, which
        // then finds the link closed and reports "manual".
        _link->close("manual");
    }
}

bool Client::connected() const {
    return _link && _link->open();
}

bool Client::send(const Frame& request) {
    if (!connected()) {
        return false;
    }
    _link->send(encodeFrame(request));
    _link->flush();
    return true;
}

Traffic Client::traffic() const {
    // Before there is a link, a running load or deadline counts as one change in progress.
    return _link ? _link->traffic() : Traffic{.changing = _loading.active() || _deadline.active() ? 1 : 0};
}

void Client::poll() {
    // Listeners hold references into the session, so one that polls the scheduler must not have it changed.
    if (std::exchange(_polling, true)) {
        return;
    }
    // Resets the flag on every way out, even when a listener throws.
    const std::unique_ptr<bool, void (*)(bool*)> done(&_polling, [](bool* polling) { *polling = false; });
    if (_connecting) {
        pollConnecting();
    } else if (_link) {
        pollLink();
    }
}

void Client::pollConnecting() {
    if (_connecting->stillConnecting()) {
        return;
    }
    if (const std::string error = _connecting->connectError(); !error.empty()) {
        failConnecting(error);
        return;
    }
    _link = std::make_unique<Link>(std::move(*_connecting), CLIENT_LIMITS);
    _connecting.reset();
    _deadline.cancel();
    connectionOpened.emit();
}

void Client::pollLink() {
    _link->flush();
    _link->receive();
    while (const auto frame = _link->next()) {
        _session.apply(*frame);
    }
    if (!_link->open()) {
        // The reason lives in the link, so it is copied first. The link goes before the signal
        // because `connect` throws while one is held, and a listener may want to reconnect.
        const std::string reason = _link->closeReason();
        _link.reset();
        _session.clear();
        connectionLost.emit(reason);
    }
}

void Client::failConnecting(const std::string& reason) {
    _connecting.reset();
    _deadline.cancel();
    connectionFailed.emit(reason);
}

} // namespace brisvale::gameserver
