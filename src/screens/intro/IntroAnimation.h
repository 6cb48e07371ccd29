#pragma once

#include "platform/display/NodeTween.h"

#include <span>

namespace brisvale {

class MapManager;
class Movie;
class TextureClip;

/// The scene before every run: the toucan strolls in, stares at the cup, steals it and runs, the crowd storms after
/// him, and the world scrolls to where the run begins. Moves and clips run on the scene's clock, waits and sounds on
/// timers. All of it ends when the intro leaves the stage.
class IntroAnimation final : public Node {
public:
    /// Raised exactly once, at the natural end or by a skip.
    static constexpr EventType<> DONE{"IntroDone"};

    /// A sound, that long after its clip began.
    struct Cue {
        double seconds;
        std::string_view sound;
    };

    IntroAnimation();

    /// The world must outlive the intro's time on the stage.
    void startAni(MapManager& world);
    /// Ends the scene at once, with the world at a fixed place.
    void skipAni();

private:
    using Step = void (IntroAnimation::*)();

    void onRemovedFromStage() override;

    void zoomHeadline();
    void stare();
    void steal();
    void turn();
    void runOff();
    void runAhead();
    void fallBack();
    void linger();
    void finish();

    void crowdRushesIn();
    void crowdGains();
    void crowdFallsBehind();

    void startScrolling();
    void scrollWorld(int units);

    /// Shows the clip in place of the toucan's last one.
    void act(const std::shared_ptr<TextureClip>& clip);
    void actOnce(const std::shared_ptr<TextureClip>& clip, std::span<const Cue> cues, Step next);
    void move(Node& piece, double x, double seconds, Step next);
    void after(double seconds, Step next);
    void stopScript();

    NodePtr _headline;
    NodePtr _trophy;
    std::shared_ptr<TextureClip> _stroller;
    std::shared_ptr<TextureClip> _stare;
    std::shared_ptr<TextureClip> _steal;
    std::shared_ptr<TextureClip> _turn;
    std::shared_ptr<TextureClip> _walker;
    std::shared_ptr<TextureClip> _acting;
    std::shared_ptr<Movie> _crowd;
    /// Set while the scene is playing.
    MapManager* _world = nullptr;
    int _moved = 0;
    int _scrollTicks = 0;
    Handles _script;
    Handle _scrollTicker;
};

} // namespace brisvale
