/*
 * Shows a still picture and a button, or, when the rater's conditions are met, a picture further
 * left with teasers beside it that take turns on a timer. The teasers lie stacked at one spot, and
 * vertical scale decides which is seen. The timer and the tweens share one set of handles, so
 * clearing the box stops both.
 */
#include "screens/main/RatingBox.h"

#include "platform/Platform.h"
#include "platform/core/Scheduler.h"
#include "platform/display/NodeTween.h"
#include "screens/MenuStyle.h"
#include "screens/popups/RaterPopup.h"
#include "services/ApplicationRaterManager.h"

namespace brisvale {
namespace {

constexpr double FOLD_SECONDS = 0.2;

} // namespace

void RatingBox::update() {
    clear();
    const bool asking = ApplicationRaterManager::inst().conditionsMet();
    menu::addImage(*this, "Player1_Steal0009", {asking ? 18.0 : 120.0, -20}, 0.5);
    if (asking) {
        addTeasers();
        _motion += Platform::inst().scheduler.every(TURN_MS, [this] { showNext(); });
    }
    menu::addButton(*this, {.name = "rate", .touchArea = Rect{0, 0, 450, 155}, .onClick = &RaterPopup::show});
}

// The motion ends before the teasers go, because the timer's showNext() indexes _teasers and
// divides by its size.
void RatingBox::clear() {
    _motion.cancel();
    _teasers.clear();
    _state = 0;
    removeChildren();
}

void RatingBox::addTeasers() {
    for (const std::string_view id : {"TEXT_RATING_1", "TEXT_RATING_2"}) {
        _teasers.push_back(add<Node>());
        menu::addText(*_teasers.back(), {0, 0, 186, 130}, menu::text(id),
                      menu::wrapped(menu::bold(36, menu::INK, Align::Center)));
    }
    _teasers.push_back(add<Node>());
    menu::addImage(*_teasers.back(), "RatingStars", {}, 0.68);
    for (const NodePtr& teaser : _teasers) {
        teaser->centerPivot();
        teaser->setPosition(326, 55);
        teaser->setScaleY(teaser == _teasers.front() ? 1 : 0);
        teaser->setTouchable(false);
    }
}

// With three teasers _state runs 0, 1, 2, 0. The second tween's delay equals the first one's
// length, so one is folded before the next opens.
void RatingBox::showNext() {
    _motion += tween(*_teasers[_state], {.seconds = FOLD_SECONDS, .scaleY = 0});
    _state = (_state + 1) % _teasers.size();
    _motion += tween(*_teasers[_state], {.seconds = FOLD_SECONDS, .delay = FOLD_SECONDS, .scaleY = 1});
}

} // namespace brisvale
