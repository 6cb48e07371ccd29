/*
 * Tracks energy, its cap and the time to the next refill. For guests it works out refills from the
 * clock and keeps the result in local storage, so time spent away counts too. The running guest
 * timer doubles as the sign of guest mode. `updateStaticValues` has to come before guest mode,
 * since refills depend on its interval and amount. Updates are raised on the transport with this
 * object as their content.
 */
#include "multiplayer/model/EnergyData.h"

#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/Events.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Strings.h"
#include "platform/storage/Storage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace brisvale::multiplayer {
namespace {

// How often a guest's refill is checked and the countdown renewed. The refill interval itself is a
// setting.
constexpr double GUEST_TICK_MS = 5000;

std::vector<int> integerList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& entry : split(text, ",")) {
        numbers.push_back(toInt(entry));
    }
    return numbers;
}

} // namespace

EnergyData::EnergyData(Platform& platform, const ConfigManager& config, const EventDispatcher& transport)
    : _platform(platform), _config(config), _transport(transport) {}

void EnergyData::updateStaticValues() {
    _energyPerGame = toInt(_config.getSetting("energyPerGame"));
    _updateAmount = toInt(_config.getSetting("energyUpdateQuantity"));
    _updateInterval = toInt(_config.getSetting("energyUpdateInterval"));
    _capRaises = integerList(_config.getSetting("energybarResizeLevels"));
    announce();
}

void EnergyData::levelReached(int level) {
    const std::vector<int> caps = integerList(_config.getSetting("energydistribution"));
    // The level is the index into the list: with "10,12,15", level 2 gives 15, while level 3 or a
    // negative one gives 0. `std::cmp_less` compares the signed level with the unsigned size
    // correctly.
    _energyCap = level >= 0 && std::cmp_less(level, caps.size()) ? caps[static_cast<std::size_t>(level)] : 0;
}

void EnergyData::setGuestMode(bool guest) {
    if (!guest) {
        _guestTimer.cancel();
    } else if (!_guestTimer.active()) {
        // Runs only when no timer is active, so repeated calls do not restart it. The cap must be
        // set before the first refill, because a new guest starts with a full cap.
        _guestTimer = _platform.scheduler.every(GUEST_TICK_MS, [this] { refillGuest(); });
        _energyCap = toInt(_config.getSetting("energybarLimitGuest"));
        refillGuest();
    }
}

void EnergyData::useEnergy(int amount) {
    if (_guestTimer.active()) {
        // `ONE_GAME` stands for the configured price of a game. The result stops at 0, so spending
        // 5 out of 3 leaves 0.
        _currentEnergy = std::max(wrappingSubtract(_currentEnergy, amount == ONE_GAME ? _energyPerGame : amount), 0);
        guestStore().save("currentEnergy", _currentEnergy);
    } else {
        // Outside guest mode the amount is not subtracted here.
        _currentEnergy = std::max(_currentEnergy, 0);
    }
    announce();
}

void EnergyData::refillGuest() {
    Store& store = guestStore();
    const auto now = static_cast<double>(_platform.scheduler.epochMs());
    const double elapsed = now - store.get("lastFill").asNumber();
    bool filled = true;
    // Only whole intervals count: with an interval of 60000, an amount of 2 and 150000 elapsed,
    // two intervals give a gain of 4.
    if (store.has("currentEnergy")) {
        // A clock that was set back gains nothing, and must not cost anything either.
        const int gain = elapsed > 0 && _updateInterval != 0
                             ? std::max(toInt(std::floor(elapsed / _updateInterval) * _updateAmount), 0)
                             : 0;
        // Added in 64 bits because the sum of two large ints could overflow before the cap is
        // applied. A stored 8 plus 4 under a cap of 10 gives 10.
        const std::int64_t refilled = std::int64_t{store.get("currentEnergy").asInt()} + gain;
        _currentEnergy = static_cast<int>(std::min<std::int64_t>(refilled, _energyCap));
        filled = gain > 0;
    } else {
        _currentEnergy = _energyCap;
    }

    // The time stamp moves only after a gain or for a new guest. Moving it on every tick would
    // keep the elapsed time near 5000, and a longer interval would never fill up.
    if (filled) {
        store.set("lastFill", now);
        _timeToNext = _updateInterval;
    } else if (elapsed < 0 && _updateInterval > 0) {
        // The clock was set back behind the last refill, and the next comes only a whole interval after that.
        _timeToNext = toInt(std::min(_updateInterval - elapsed, double{std::numeric_limits<int>::max()}));
    } else {
        // What is left of the current interval: 20000 elapsed out of 60000 leaves 40000.
        _timeToNext = toInt(_updateInterval - std::fmod(elapsed, _updateInterval));
    }
    store.save("currentEnergy", _currentEnergy);
    announce();
}

Store& EnergyData::guestStore() const {
    // The game "My Game" uses the store "My_Game_properties". The name comes from a setting, so
    // the settings must be loaded before guest energy is touched, or another store is used.
    return _platform.storage.store(replaceAll(_config.getSetting("gameName"), " ", "_") + "_properties");
}

void EnergyData::announce() const {
    ExtensionResponseEvent(ExtensionResponseEvent::ENERGY_UPDATE_RECEIVED, this).dispatchOn(_transport);
}

} // namespace brisvale::multiplayer
