/*
 * Keeps three strips of background pieces and a row of ad boards moving behind the run, each strip
 * at its own fraction of the world's speed. loadBackGround must come first, because later pieces
 * are placed against the last piece of their strip. From then on scroll shifts everything and
 * gives back what has left on the left, while generateBG extends the strips on the right. In the
 * stadium the middle strip stays empty until closeTutorial lays its first piece.
 */
#include "run/world/Scenery.h"

#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "run/RunServices.h"
#include "run/world/WorldMetrics.h"

namespace brisvale {
namespace {

using Pool = BackGroundPool;

/// By how much neighbours overlap, so that no seam shows: those laid at the start, and those added later.
constexpr double FIRST_OVERLAP = 2;
constexpr double OVERLAP = 1;

} // namespace

// The returned reference stays good when `pieces` grows, because the vector holds pointers;
// closeTutorial still uses firstHouses after a second append.
BGContainer& Scenery::Strip::append(PiecePtr piece, double x) {
    piece->setPosition(piece->x() + x, piece->y() + yOffset);
    layer->addChild(piece);
    return *pieces.emplace_back(std::move(piece));
}

Scenery::Scenery(RunServices& services, Node& parent)
    : _services(services),
      _pool(services),
      _sky{Pool::SKY, 30, GameConfig::BGLAYER01_YPOS, parent.add<Node>()},
      _middle{Pool::MIDDLE, 4, GameConfig::BGLAYER02_YPOS, parent.add<Node>()},
      _front{Pool::FRONT, 4, GameConfig::BGLAYER03_YPOS, parent.add<Node>()},
      _boardLayer(parent.add<Node>()) {}

int Scenery::loadBackGround(bool intro, int stageWidth) {
    _level = intro ? Pool::STADIUM : Pool::TOWN;
    fillBGLayer(_sky, false, stageWidth);
    if (!inStadium()) {
        fillBGLayer(_middle, false, stageWidth);
    }
    return fillBGLayer(_front, intro, stageWidth);
}

void Scenery::closeTutorial() {
    // Taken once, before either append moves the strip's end, so that the houses and the exit are
    // laid from the same x.
    const double stadiumEnd = _front.end() - OVERLAP;
    const BGContainer& firstHouses = _front.append(_pool.getBG(Pool::FRONT), stadiumEnd);
    _front.append(_pool.getBG(Pool::FRONT, Pool::STADIUM, true), stadiumEnd);
    _middle.append(_pool.getBG(Pool::MIDDLE), firstHouses.right() - OVERLAP);
    _level = Pool::TOWN;
}

void Scenery::scroll(int dx) {
    for (Strip* strip : {&_sky, &_middle, &_front}) {
        scrollStrip(*strip, dx);
    }
    for (const auto& board : _boards) {
        // Dividing by the front strip's slowness keeps a board beside the piece it was placed
        // against: at slowness 4, a dx of -10 moves both by -2.5.
        board->setX(board->x() + dx / _front.slowness);
    }
    while (!_boards.empty() && _boards.front()->x() + _boards.front()->width() < 0) {
        _boards.front()->removeFromParent();
        _services.adBoards->returnAd(std::move(_boards.front()));
        _boards.erase(_boards.begin());
    }
}

void Scenery::generateBG(int stageWidth) {
    extend(_sky, Pool::TOWN, stageWidth);
    extend(_middle, Pool::TOWN, stageWidth);
    const BGContainer* added = extend(_front, _level, stageWidth);
    if (added != nullptr && !inStadium()) {
        maybeAddBoard(added->right());
    }
}

int Scenery::fillBGLayer(Strip& strip, bool intro, int stageWidth) {
    const auto metresOf = [](const BGContainer& piece) { return toInt(piece.width() / UNITS_PER_METRE); };

    PiecePtr first = _pool.getBG(strip.layerNumber, _level, false, intro);
    const bool narrow = first->width() < stageWidth;
    double x = 0;
    if (intro && narrow) {
        // The centre piece stands in the middle of the screen, with stands to its left.
        BGContainer& lead = strip.append(_pool.getBG(strip.layerNumber, _level), 0);
        // With a stage of 1000, a first piece of 600 and a lead of 500, the lead goes to -302 and
        // ends at 198, so the first piece is laid at 196.
        lead.setX((stageWidth - first->width()) / 2 - lead.width() - FIRST_OVERLAP);
        x = lead.right() - FIRST_OVERLAP;
    }
    // The sum starts with the first piece; the lead to its left is not counted.
    int metres = metresOf(strip.append(std::move(first), x));
    for (int further = narrow ? 2 : 1; further > 0; --further) {
        metres += metresOf(strip.append(_pool.getBG(strip.layerNumber, _level), strip.end() - FIRST_OVERLAP));
    }
    return metres;
}

void Scenery::scrollStrip(Strip& strip, int dx) {
    for (const PiecePtr& piece : strip.pieces) {
        piece->setX(piece->x() + dx / strip.slowness);
    }
    // The last piece stays, since the next one is laid against it.
    while (strip.pieces.size() > 1 && strip.pieces.front()->right() < 0) {
        strip.pieces.front()->removeFromParent();
        _pool.returnBG(std::move(strip.pieces.front()));
        strip.pieces.erase(strip.pieces.begin());
    }
}

const BGContainer* Scenery::extend(Strip& strip, int level, int stageWidth) {
    // An empty strip stays empty, which keeps the middle one out of the stadium and end() from
    // reading the back of an empty vector. At most one piece is added per call.
    if (strip.pieces.empty() || strip.end() >= stageWidth) {
        return nullptr;
    }
    return &strip.append(_pool.getBG(strip.layerNumber, level), strip.end() - OVERLAP);
}

// Boards are no part of the world, so they take nothing from its draws.
void Scenery::maybeAddBoard(double right) {
    Random& random = _services.platform.random;
    // Only a draw above 0.3 gives a board, so some new front pieces stay bare.
    if (random.next() <= 0.3) {
        return;
    }
    const auto& board = _boards.emplace_back(_services.adBoards->getAd(variantOf(toInt(random.next() * 100), 3)));
    board->setPosition(right - board->width() - 3, GameConfig::FLOORLEVEL - board->height());
    _boardLayer->addChild(board);
}

} // namespace brisvale
