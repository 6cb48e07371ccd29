#pragma once

#include "platform/gameserver/Session.h"
#include "platform/gameserver/Traffic.h"

namespace brisvale {
class Platform;
}

namespace brisvale::gameserver {

class Link;
class Socket;

/// Where the server is: the `host`, `port` and `zone` under the root of a configuration file.
struct Config {
    std::string host;
    int port = 0;
    std::string zone;
};

/// One connection to the game server, polled from the frame loop. Requests.h makes what it sends, and its `Session`
/// tells what comes back. Signals are raised only from the scheduler, never from inside a call. A listener may
/// disconnect the client; one that wants it gone hands it to `CallbackScope::keepAlive`.
class Client final {
public:
    static constexpr std::string_view VERSION = "1.0";
    static constexpr std::string_view DEFAULT_CONFIG = "sfs-config.xml";

    explicit Client(Platform& platform);
    ~Client();

    /// Loads the configuration from a shipped file or an http(s) address, and then connects.
    void loadConfig(const std::string& location = std::string(DEFAULT_CONFIG));
    void connect(Config config);
    /// An open connection is reported as lost in the next poll; one that is still being made just stops.
    void disconnect();
    bool connected() const;
    /// False when there is no connection to send it over.
    bool send(const Frame& request);

    const Config& config() const { return _config; }
    Session& session() { return _session; }
    const Session& session() const { return _session; }
    Traffic traffic() const;

    Signal<const Config&> configLoaded;
    Signal<const std::string&> configFailed;
    Signal<> connectionOpened;
    /// The server could not be reached.
    Signal<const std::string&> connectionFailed;
    /// The device would not give us a socket.
    Signal<const std::string&> socketError;
    Signal<const std::string&> connectionLost;

private:
    void useConfig(const std::string& location, const std::string& xml);
    void poll();
    void pollConnecting();
    void pollLink();
    void failConnecting(const std::string& reason);

    Platform& _platform;
    Config _config;
    Session _session;
    std::unique_ptr<Socket> _connecting;
    std::unique_ptr<Link> _link;
    bool _polling = false;
    Handle _loading;
    Handle _deadline;
    Handle _poll;
};

} // namespace brisvale::gameserver
