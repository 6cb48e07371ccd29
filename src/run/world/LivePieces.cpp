/*
 * Turns records into pieces taken from the pools, shifts them each frame, and hands them back once
 * they are spent. Adding a piece puts its picture on a layer and its owner at the back of a list,
 * so a returned reference holds until the piece is recycled. Recycling looks only at the front of
 * a list and so depends on that order. `scroll` moves each list before it recycles it.
 */
#include "run/world/LivePieces.h"

#include "assets/GameConfig.h"
#include "platform/core/Numbers.h"
#include "run/RandomQueues.h"
#include "run/elements/FlyingEnemy.h"
#include "run/world/TilePartToAdd.h"

namespace brisvale {
namespace {

using enum ElementKind;

constexpr double TROPHY_SCALE = 1.4;

bool offScreen(const LevelElement& piece) {
    return piece.right() < 0;
}

/// Takes pieces from the front of the list and off their layer for as long as they are `spent`.
template <typename Piece, typename Spent, typename GiveBack>
void recycle(std::vector<std::unique_ptr<Piece>>& pieces, Spent spent, GiveBack giveBack) {
    while (!pieces.empty() && spent(*pieces.front())) {
        pieces.front()->mc()->removeFromParent();
        giveBack(std::move(pieces.front()));
        pieces.erase(pieces.begin());
    }
}

} // namespace

// Both sub-layers are made from the parameter, because the member `_frontLayer` is initialised
// after them. Elements join the same node later, and so lie above both.
LivePieces::LivePieces(const GameConfig& config, RandomQueues& random, Node& frontLayer, Node& overLayer)
    : _config(config),
      _random(random),
      _floorLayer(frontLayer.add<Node>()),
      _platformLayer(frontLayer.add<Node>()),
      _frontLayer(frontLayer),
      _overLayer(overLayer),
      _platformPool(config),
      _elementPool(config) {}

// `origin` is where the world's x 0 lies on the stage: a record at 1500 with an origin of -400
// lands at 1100. A hole ignores the record's offset.
void LivePieces::generateTilePart(const TilePartToAdd& part, int origin) {
    const int x = part.x + origin;
    if (part.elementType == FLOOR) {
        Floor& floor = addFloor(part.type, part.position, part.noColl, part.add);
        floor.mc()->setPosition(x, part.y);
        if (part.addOnBack) {
            _floorLayer->addChildAt(floor.mc(), 0);
        }
    } else if (part.elementType == PLATFORM) {
        addPlatform(part.size, part.type).mc()->setPosition(x, part.y);
    } else {
        placeElement(part, part.elementType == HOLE ? x : x - part.offset);
    }
}

// The caller must set x before anyone asks for `floorEnd` again, since that reads the piece added
// last.
Floor& LivePieces::addFloor(int type, int position, bool noColl, const std::string& add) {
    Floor& floor = *_floors.emplace_back(_floorPool.getFloor(type, position, noColl, add));
    floor.setY(GameConfig::FLOORLEVEL);
    _floorLayer->addChild(floor.mc());
    return floor;
}

Plattform& LivePieces::addPlatform(int size, int type) {
    Plattform& platform = *_platforms.emplace_back(_platformPool.getPlattform(size, type));
    _platformLayer->addChild(platform.mc());
    return platform;
}

InteractionElement& LivePieces::addElement(ElementKind kind, int variant) {
    ElementPtr element = _elementPool.getObj(kind, variant);
    if (!element) {
        throw Error("a {} is not an element", kindName(kind));
    }
    (kind == CANON ? _overLayer : _frontLayer).addChild(element->mc());
    // Enemies have a list of their own because they fly instead of just moving. A cannon is listed
    // with the elements, though its picture lies on the other layer.
    return *(kind == ENEMY || kind == FLYING_ENEMY ? _enemies : _elements).emplace_back(std::move(element));
}

void LivePieces::scroll(int dx, int dxBase, int stageWidth) {
    const auto returnElement = [this](ElementPtr element) { _elementPool.returnObj(std::move(element)); };

    for (const auto& floor : _floors) {
        floor->moveBy(dx);
    }
    // The last floor stays, since the next one is laid against it.
    recycle(
        _floors, [this](const Floor& floor) { return _floors.size() > 1 && offScreen(floor); },
        [this](auto floor) { _floorPool.returnFloor(std::move(floor)); });

    for (const auto& enemy : _enemies) {
        enemy->fly(dx, dxBase, {_platforms, _floors});
        // Runs again in every frame for an enemy that is already on the screen.
        if (enemy->x() <= stageWidth) {
            enemy->startFly();
        }
    }
    recycle(_enemies, offScreen, returnElement);

    for (const auto& platform : _platforms) {
        platform->moveBy(dx);
    }
    recycle(_platforms, offScreen, [this](auto platform) { _platformPool.returnPlattform(std::move(platform)); });

    for (const auto& element : _elements) {
        element->moveBy(dx);
    }
    // A destroyed element also leaves only from the front, so it can stay listed behind one that
    // is still in use. Enemies above go only by position.
    recycle(
        _elements, [](const InteractionElement& element) { return element.destroyed() || offScreen(element); },
        returnElement);
}

// Relies on the enemies standing from left to right. With enemies at 900, 1500 and 1400 and an x
// of 1450, the third would not be started.
void LivePieces::startEnemiesUpTo(double x) {
    for (const auto& enemy : _enemies) {
        if (enemy->x() > x) {
            return;
        }
        enemy->startFly();
    }
}

int LivePieces::floorEnd() const {
    return _floors.empty() ? 0 : toInt(_floors.back()->right());
}

// The boxes are copies, so they show the moment of the call and do not follow the pieces.
std::vector<PieceView> LivePieces::view() const {
    std::vector<PieceView> views;
    const auto add = [&views](ElementKind kind, const LevelElement& piece) {
        views.push_back({kind, {piece.x(), piece.y(), piece.width(), static_cast<double>(piece.height())}});
    };
    for (const auto& floor : _floors) {
        if (floor->solid()) {
            add(FLOOR, *floor);
        }
    }
    for (const auto& platform : _platforms) {
        add(PLATFORM, *platform);
    }
    for (const auto* list : {&_elements, &_enemies}) {
        for (const auto& element : *list) {
            if (element->whole()) {
                add(element->type(), *element);
            }
        }
    }
    return views;
}

int LivePieces::drawVariant(ElementKind kind) {
    const int count = kind == BLOCK     ? _config.BLOCK_COUNT
                      : kind == STOLPER ? _config.STUMBLE_COUNT
                                        : _config.ENEMY_COUNT;
    // Checked before the draw, so a failure uses up no random number.
    if (count <= 0) {
        throw Error("TextureList.xml has no entry for a {}", kindName(kind));
    }
    return variantOf(_random.rndNumber(), count);
}

void LivePieces::placeElement(const TilePartToAdd& part, int x) {
    const ElementKind kind = part.elementType;
    const bool centred = kind == BLOCK || kind == STOLPER || kind == ENEMY;
    // Only centred kinds take a draw. The others use variant 1 and leave the random sequence
    // untouched.
    InteractionElement& element = addElement(kind, centred ? drawVariant(kind) : 1);
    if (kind == POKAL) {
        element.mc()->setScale(TROPHY_SCALE);
        element.setValue(part.value);
    }

    if (centred) {
        // The record gives the middle: x 500 and a width of 80 put the left edge at 460.
        element.setX(x - element.width() / 2);
    } else {
        // `PlatformPlanner` records a glider at its platform's right edge, so taking off the width
        // sets it back over the platform.
        element.setX(kind == GLIDER ? x - _config.integer("GLIDER_WIDTH") : x);
    }
    // For a standing piece y is the surface beneath it, so its height comes off: 600 with a height
    // of 120 gives 480. For the rest y is already the top.
    const bool standing = centred || kind == TRAMPOLIN || kind == CANON || kind == GLIDER;
    const int y = kind == TRAMPOLIN ? GameConfig::FLOORLEVEL : part.y;
    element.setY(standing ? y - element.height() : y);
}

} // namespace brisvale
