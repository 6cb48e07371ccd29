#pragma once

#include "run/world/AdPool.h"
#include "run/world/BackGroundPool.h"

namespace brisvale {

/// What lies behind the run: three strips of pictures that scroll slower than the world, and the ad boards along the
/// nearest. It shows the stadium until the tutorial is over, and the town from then on.
class Scenery final {
public:
    /// Adds its layers to `parent`.
    Scenery(RunServices& services, Node& parent);

    /// Lays the first pieces: with `intro` the stadium around its centre piece, and otherwise the town. Returns the
    /// whole metres of the front strip, by which the first pit is put off.
    int loadBackGround(bool intro, int stageWidth);

    bool inStadium() const { return _level == BackGroundPool::STADIUM; }
    /// Ends the stadium with its exit, and lets the town follow.
    void closeTutorial();

    /// Moves the strips for a shift of the world, and takes back what has left the screen.
    void scroll(int dx);
    /// Adds a piece to each strip that ends on the screen.
    void generateBG(int stageWidth);

private:
    using PiecePtr = BackGroundPool::PiecePtr;

    struct Strip {
        int layerNumber = 0;
        /// How many times slower than the world it moves.
        double slowness = 1;
        int yOffset = 0;
        NodePtr layer;
        std::vector<PiecePtr> pieces;

        /// Adds the piece at `x` plus its own offset.
        BGContainer& append(PiecePtr piece, double x);
        double end() const { return pieces.back()->right(); }
    };

    int fillBGLayer(Strip& strip, bool intro, int stageWidth);
    void scrollStrip(Strip& strip, int dx);
    /// Null while the strip reaches beyond the screen.
    const BGContainer* extend(Strip& strip, int level, int stageWidth);
    void maybeAddBoard(double right);

    RunServices& _services;
    BackGroundPool _pool;
    Strip _sky;
    Strip _middle;
    Strip _front;
    NodePtr _boardLayer;
    std::vector<AdPool::BoardPtr> _boards;
    int _level = BackGroundPool::STADIUM;
};

} // namespace brisvale
