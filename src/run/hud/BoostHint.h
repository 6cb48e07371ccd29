#pragma once

#include "platform/display/TextureClip.h"

namespace brisvale {

/// Reminds a player who sits on a full boost bar how to fire it. It blinks until he does, and then stays away for the
/// rest of the run.
class BoostHint final : public Node {
public:
    /// Milliseconds until it first shows, between two showings, and of each.
    static constexpr double TIMER_INTERVAL = 8000;
    static constexpr double TIMER_INTERVAL_REPEAT = 4000;
    static constexpr double TIME_HINT_SHOWN = 4000;

    BoostHint();

    /// The bar has become full. That does not count during the tutorial.
    void show();
    /// The bar is no longer full.
    void hide();

protected:
    void onRemovedFromStage() override { stop(); }

private:
    enum class State { IDLE, ACTIVE_HIDDEN, ACTIVE_SHOWN, DO_NOT_SHOW_ANYMORE };

    void blinkAfter(double ms);
    void blink();
    void stop();

    State _state = State::IDLE;
    std::shared_ptr<TextureClip> _movie;
    Handle _timer;
    Handle _fade;
};

} // namespace brisvale
