/*
 * Gathers the widths from the configuration before any world is laid, so that a bad floor or
 * platform width stops the start and not a run. Types, positions and sizes count from 1 and the
 * tables from 0, hence the shift by one on writing here and on reading in the lookups.
 */
#include "run/world/WorldMetrics.h"

#include "assets/GameConfig.h"
#include "platform/core/Numbers.h"
#include "run/elements/Floor.h"
#include "run/elements/Plattform.h"

#include <algorithm>

namespace brisvale {
namespace {

/// A floor without width would never get the generator anywhere, and a vast one would overflow its sums.
int checked(std::string_view name, int width) {
    constexpr int MAX_WIDTH = 100'000;
    // Both ends count as valid: 1 and 100,000 units pass, the latter being 1,000 metres, while 0
    // and 100,001 throw.
    if (width <= 0 || width > MAX_WIDTH) {
        throw Error("TextureList.xml: \"{}\" needs a width from 1 to {}, not {}", name, MAX_WIDTH, width);
    }
    return width;
}

} // namespace

WorldMetrics WorldMetrics::from(const GameConfig& config) {
    const auto floor = [&](const std::string& name) { return checked(name, config.FLOORS.at(name).width); };
    WorldMetrics metrics;
    for (int type = 1; type <= 2; ++type) {
        for (int position = Floor::START; position <= Floor::END; ++position) {
            metrics.floors[type - 1][position - 1] = floor(Floor::textureNameOf(type, position));
        }
    }
    for (int size = Plattform::SMALL; size <= Plattform::HUGE; ++size) {
        // A cannon chain ends on the second small platform.
        const int needed = size == Plattform::SMALL ? 2 : 1;
        // A smaller count in the configuration is raised, so the second small platform is looked
        // up even if only one is declared.
        const int count = std::max(config.integer(fmt::format("PLATFORM{}_COUNT", size)), needed);
        for (int type = 1; type <= count; ++type) {
            const std::string name = Plattform::textureNameOf(size, type);
            metrics.platforms[size - 1].push_back(checked(name, config.PLATTFORMS.at(name).width));
        }
    }
    metrics.holePiece = floor(Floor::textureNameOf(1, Floor::END, "hole"));
    metrics.trampolin = checked("Trampolin", config.integer("Trampolin_WIDTH"));
    metrics.canon = checked("Canon", config.integer("Canon_WIDTH"));
    metrics.coin = toInt(config.COINS.at("Coin_WIDTH"));
    return metrics;
}

} // namespace brisvale
