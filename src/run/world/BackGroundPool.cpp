/*
 * Picks the next background piece by level and layer, and lends it out from a list for each
 * texture name. The same name leads to the texture, the pool's list and the offsets in the config,
 * so nameOf() must match the keys of both assets and config.
 */
#include "run/world/BackGroundPool.h"

#include "run/RunServices.h"

namespace brisvale {
namespace {

std::string nameOf(int level, int layer, int index) {
    return fmt::format("Lvl{}_BG{}_{}", level, layer, index);
}

} // namespace

BackGroundPool::BackGroundPool(RunServices& services) : _services(services) {
    for (const int layer : {SKY, MIDDLE, FRONT}) {
        for (int index = 1; index <= countOf(TOWN, layer); ++index) {
            const std::string name = nameOf(TOWN, layer, index);
            // Two of each town piece are made up front; the stadium's own front pieces are made on
            // first demand.
            _pool.fill(name, 2, [&] { return make(name); });
        }
    }
}

BackGroundPool::PiecePtr BackGroundPool::getBG(int layer, int level, bool second, bool third) {
    changeLevel(level);
    // Taken before the level is considered, so a stadium piece uses up a draw too.
    const int draw = layer == SKY ? _services.random.rndSkyNumber() : _services.random.rndBGNumber();
    std::string name;
    if (level == STADIUM && layer == FRONT) {
        // The third flag wins over the second when both are set.
        name = nameOf(STADIUM, FRONT, third ? 3 : second ? 2 : 1);
    } else if (level == STADIUM && layer == SKY) {
        name = nameOf(TOWN, SKY, 1);
    } else {
        name = nameOf(level, layer, variantOf(draw, countOf(level, layer)));
    }
    PiecePtr piece = _pool.take(name, [&] { return make(name); });
    const GameConfig& config = _services.config;
    // A piece without an entry in the config sits at 0.
    piece->setPosition(config.get(name + "_XOFFSET").value_or(0), config.get(name + "_YOFFSET").value_or(0));
    return piece;
}

void BackGroundPool::returnBG(PiecePtr piece) {
    // The reference stays valid through the move, since the piece itself lives on in the pool.
    const std::string& name = piece->bgName;
    _pool.giveBack(name, std::move(piece));
}

int BackGroundPool::countOf(int level, int layer) const {
    const int count = _services.config.integer(fmt::format("BGCOUNT_{}_{}", level, layer));
    // Without a variant there would be nothing to choose from.
    if (count <= 0) {
        throw Error("TextureList.xml has no Background entry for layer {} of level {}", layer, level);
    }
    return count;
}

BackGroundPool::PiecePtr BackGroundPool::make(const std::string& name) const {
    return std::make_shared<BGContainer>(name, _services.assets.requireTexture(name));
}

} // namespace brisvale
