/*
 * Stocks floors and platforms before a run and lends them out by key, making a new one when a list
 * is empty. The caller owns a piece until it hands it back, and the key is then rebuilt from the
 * piece itself.
 */
#include "run/world/GroundPools.h"

#include "assets/GameConfig.h"

namespace brisvale {

FloorPool::FloorPool() {
    const auto fill = [this](int count, int type, int position, bool noColl, const std::string& add) {
        _pool.fill({type, position, add}, count, [&] { return std::make_unique<Floor>(type, position, noColl, add); });
    };
    for (int type = 1; type <= 2; ++type) {
        // Counts through the positions, both ends included, so their values must be consecutive.
        for (int position = Floor::START; position <= Floor::END; ++position) {
            fill(6, type, position, false, "");
        }
    }
    // The key leaves out noColl, so the label is what keeps these pieces apart from ordinary ends.
    fill(4, 1, Floor::END, true, "hole");
    fill(4, 1, Floor::MIDDLE, false, "tut");
}

std::unique_ptr<Floor> FloorPool::getFloor(int type, int position, bool noColl, const std::string& add) {
    return _pool.take({type, position, add}, [&] { return std::make_unique<Floor>(type, position, noColl, add); });
}

void FloorPool::returnFloor(std::unique_ptr<Floor> floor) {
    // Built first, because the floor is moved away in the next call.
    const std::tuple key{floor->type(), floor->position(), floor->add()};
    _pool.giveBack(key, std::move(floor));
}

PlattformPool::PlattformPool(const GameConfig& config) {
    for (int size = Plattform::SMALL; size <= Plattform::HUGE; ++size) {
        // A count of 0 stocks no platform of that size.
        const int variants = config.integer(fmt::format("PLATFORM{}_COUNT", size));
        for (int type = 1; type <= variants; ++type) {
            _pool.fill({size, type}, 2, [&] { return std::make_unique<Plattform>(size, type); });
        }
    }
}

std::unique_ptr<Plattform> PlattformPool::getPlattform(int size, int type) {
    return _pool.take({size, type}, [&] { return std::make_unique<Plattform>(size, type); });
}

void PlattformPool::returnPlattform(std::unique_ptr<Plattform> platform) {
    const std::pair key{platform->plattformSize(), platform->type()};
    _pool.giveBack(key, std::move(platform));
}

} // namespace brisvale
