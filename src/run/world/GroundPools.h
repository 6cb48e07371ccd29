#pragma once

#include "run/elements/Floor.h"
#include "run/elements/Plattform.h"
#include "run/world/KeyedPool.h"

#include <tuple>

namespace brisvale {

class GameConfig;

/// A run's idle floor pieces. They are handed out as they came back.
class FloorPool final {
public:
    FloorPool();

    /// `noColl` counts only when the piece has to be made.
    std::unique_ptr<Floor> getFloor(int type, int position, bool noColl = false, const std::string& add = {});
    void returnFloor(std::unique_ptr<Floor> floor);

private:
    KeyedPool<std::tuple<int, int, std::string>, std::unique_ptr<Floor>> _pool;
};

/// A run's idle platforms.
class PlattformPool final {
public:
    explicit PlattformPool(const GameConfig& config);

    std::unique_ptr<Plattform> getPlattform(int size, int type);
    void returnPlattform(std::unique_ptr<Plattform> platform);

private:
    KeyedPool<std::pair<int, int>, std::unique_ptr<Plattform>> _pool;
};

} // namespace brisvale
