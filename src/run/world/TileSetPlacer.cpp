/*
 * Turns prepared parts into live pieces at once, without going through the generator's queues. A
 * part's texture name is looked up in the config for its kind, and its numbers then choose the
 * variant. Positions in a tile set are relative to the end of the floor, which loadTileSet reads
 * once and hands to generateSpecialElement for each part. The two remaining methods lay plain
 * floor and coins without any names.
 */
#include "run/world/TileSetPlacer.h"

#include "assets/GameConfig.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "run/world/LivePieces.h"

namespace brisvale {
namespace {

/// The pit between an end piece and the start piece that a tile set gets before it.
constexpr int GAP_AFTER_END = 200;
constexpr double TROPHY_SCALE = 2;

/// What a texture name says after its stem: "Lvl1_Floor1_2_tut" gives 1, 2 and "tut".
struct NameFields {
    NameFields(std::string_view name, std::string_view stem) {
        // Also guards the substr below, which needs a name at least as long as the stem. The error
        // leaves loadTileSet midway, with the earlier parts already on the map.
        if (!name.starts_with(stem)) {
            throw Error("a tile set has \"{}\", whose kind needs a name that begins with \"{}\"", name, stem);
        }
        std::vector<std::string> fields = split(name.substr(stem.size()), "_");
        // Pads missing fields with empty strings and drops surplus ones, so the three reads below
        // stay within the vector. "Lvl1_Enemy_3" has only its first field.
        fields.resize(3);
        first = toInt(fields[0]);
        second = toInt(fields[1]);
        suffix = fields[2];
    }

    int first = 0;
    int second = 0;
    std::string suffix;
};

/// Null for a kind that tile sets cannot lay.
LevelElement* addPiece(LivePieces& pieces, ElementKind kind, const std::string& name) {
    const auto addVariant = [&](std::string_view stem) {
        return &pieces.addElement(kind, NameFields(name, stem).first);
    };
    switch (kind) {
    case ElementKind::FLOOR: {
        const NameFields fields(name, "Lvl1_Floor");
        return &pieces.addFloor(fields.first, fields.second, false, fields.suffix);
    }
    case ElementKind::PLATFORM: {
        const NameFields fields(name, "Lvl1_Platform");
        return &pieces.addPlatform(fields.first, fields.second);
    }
    case ElementKind::ENEMY:
        return addVariant("Lvl1_Enemy_");
    case ElementKind::FLYING_ENEMY:
        return addVariant("Lvl1_FlyingEnemy_");
    case ElementKind::STOLPER:
        return addVariant("Lvl1_Stolper_");
    case ElementKind::BLOCK:
        return addVariant("Lvl1_Block_");
    case ElementKind::COIN:
    case ElementKind::BOOST:
    case ElementKind::POKAL:
        // The name is not parsed for these kinds, so it needs no particular stem.
        return &pieces.addElement(kind);
    default:
        return nullptr;
    }
}

} // namespace

void TileSetPlacer::loadTileSet(const std::vector<TilePart>& parts) {
    if (!_pieces.floors().empty() && _pieces.floors().back()->position() == Floor::END) {
        const Floor& end = *_pieces.floors().back();
        // `end` still means the old end piece here, as it was bound before addFloor put a new one
        // at the back. An end at 1000 gets its start piece at 1200.
        _pieces.addFloor(end.type(), Floor::START).setX(end.right() + GAP_AFTER_END);
    }
    // Read after the start piece is added and before the loop, because floors laid by the parts
    // move floorEnd() while their offsets all count from one origin.
    const int origin = _pieces.floorEnd();
    for (const TilePart& part : parts) {
        generateSpecialElement(part.name, part.xPos, part.yPos, origin);
    }
}

void TileSetPlacer::generateSpecialElement(const std::string& name, int x, int y, int origin) {
    const ElementKind* kind = _config.TYPEDICTIONARY.find(name);
    LevelElement* piece = kind != nullptr ? addPiece(_pieces, *kind, name) : nullptr;
    if (piece == nullptr) {
        return;
    }
    // Wraps where a plain signed addition would overflow, which is undefined in C++.
    piece->setX(wrappingAdd(x, origin));
    // A floor keeps the height it got when it was added; the y of its part is ignored.
    if (*kind != ElementKind::FLOOR) {
        piece->setY(y);
    }
    if (*kind == ElementKind::POKAL) {
        piece->mc()->setScale(TROPHY_SCALE);
    }
}

void TileSetPlacer::generateEmptyTile() {
    for (int count = 0; count < 2; ++count) {
        // Fetched before addFloor, after which the back of the list is the new piece. On an empty
        // map, floors 400 wide land at 0 and 400.
        const Floor* last = _pieces.floors().empty() ? nullptr : _pieces.floors().back().get();
        Floor& floor = _pieces.addFloor(1, Floor::MIDDLE);
        floor.setX(last != nullptr ? last->x() + floor.width() : 0);
    }
}

void TileSetPlacer::generateCoins(int x, int y, int width) {
    double nextX = x + 100;
    double room = width;
    double coinWidth = 0;
    // The width of a coin is known only once one has been laid, so the test comes last and even a
    // width of 0 gets one coin.
    do {
        InteractionElement& coin = _pieces.addElement(ElementKind::COIN);
        coin.setX(nextX);
        coin.setY(y - coin.height() - 50);
        coinWidth = coin.width();
        nextX += coinWidth + 100;
        room -= coinWidth + 50;
    } while (room >= coinWidth);
}

} // namespace brisvale
