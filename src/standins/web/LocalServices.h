#pragma once

#include <memory>
#include <string>

namespace brisvale {
class Clock;
class DataHome;
class Settings;
} // namespace brisvale

namespace brisvale::standins {

class WebStandIns;

/// Plugs the web stand-ins into a game. Where "ranking.url", "partner.server" or "partner.site" is "local", it starts
/// them on a free loopback port and puts their address into that setting; any other value stays. So make it after the
/// command line has had its say, and before anything reads those settings.
class LocalServices final {
public:
    /// Where no port can be had, that is logged, and the game finds the services down.
    LocalServices(Settings& settings, const Clock& clock, const DataHome& home);
    ~LocalServices();

    /// Null when none were started.
    WebStandIns* standIns() const { return _standIns.get(); }

private:
    std::unique_ptr<WebStandIns> _standIns;
};

} // namespace brisvale::standins
