/*
 * Has a `LayoutBuilder` fill the clip during construction, and afterwards changes frames by
 * removing and adding direct children. `_parts` owns the parts of all frames in document order, so
 * hidden ones keep their state and return to their place among the others. Animations run while
 * `_animating` is set and they are on a stage, and are checked again when either changes.
 */
#include "platform/display/LayoutClip.h"

#include "platform/display/Display.h"
#include "platform/display/LayoutBuilder.h"
#include "platform/display/TextureClip.h"

#include <algorithm>

namespace brisvale {

LayoutClip::LayoutClip(std::string_view symbol) : _symbolName(symbol) {
    if (!symbol.empty()) {
        LayoutBuilder(Display::inst().layouts(), *this).build();
    }
    // A symbol without frames gets one with an empty label, so `currentLabel` has an entry to
    // return for frame 1.
    if (_labels.empty()) {
        _labels.emplace_back();
    }
}

LayoutClip::~LayoutClip() = default;

int LayoutClip::numFrames() const {
    return static_cast<int>(_labels.size());
}

int LayoutClip::currentFrame() const {
    return _currentFrame;
}

const std::string& LayoutClip::currentLabel() const {
    return _labels[static_cast<std::size_t>(_currentFrame - 1)];
}

bool LayoutClip::hasLabel(std::string_view label) const {
    return !label.empty() && std::ranges::find(_labels, label) != _labels.end();
}

void LayoutClip::showFrame(int frame) {
    if (frame < 1 || frame > numFrames() || frame == _currentFrame) {
        return;
    }
    const CallbackScope scope;
    _currentFrame = frame;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const Part& part = _parts[i];
        if (part.frame == 0 || part.holder != this) {
            continue;
        }
        if (part.frame != _currentFrame) {
            removeChild(*part.node);
        } else if (part.node->parent() == nullptr) {
            // Only a part without a parent comes back, so one that code has hung elsewhere stays
            // there.
            addChildAt(part.node, indexFor(i));
        }
    }
}

void LayoutClip::showFrame(std::string_view label) {
    if (hasLabel(label)) {
        showFrame(static_cast<int>(std::ranges::find(_labels, label) - _labels.begin()) + 1);
    }
}

// Finds the nearest earlier part that is a child now, and gives the place after it. With A on all
// frames, B on frame 1 and C on frame 2, showing frame 2 has removed B by then, so C goes right
// after A.
int LayoutClip::indexFor(std::size_t part) const {
    while (part-- > 0) {
        if (_parts[part].node->parent() == this) {
            return childIndex(*_parts[part].node) + 1;
        }
    }
    return 0;
}

NodePtr LayoutClip::partNamed(std::string_view name) const {
    // Frames may each have a part of the same name; the one that shows is meant.
    NodePtr found;
    for (const Part& part : _parts) {
        // The first match stands unless a later one belongs to the current frame.
        if (part.name == name && (!found || part.frame == _currentFrame)) {
            found = part.node;
        }
    }
    return found;
}

void LayoutClip::stop() {
    _animating = false;
    for (const auto& animation : _animations) {
        updateAnimation(*animation);
    }
}

void LayoutClip::play() {
    _animating = true;
    for (const auto& animation : _animations) {
        updateAnimation(*animation);
    }
}

void LayoutClip::addAnimation(const std::shared_ptr<TextureClip>& animation) {
    _animations.push_back(animation);
    // The listeners hold the animation by reference, since a shared pointer kept in its own
    // listener would stop it from ever being freed. `_animations` keeps it alive.
    _stageListeners += animation->on(ADDED_TO_STAGE, [this, &clip = *animation] { updateAnimation(clip); });
    _stageListeners += animation->on(REMOVED_FROM_STAGE, [&clip = *animation] { clip.pause(); });
}

void LayoutClip::updateAnimation(TextureClip& animation) const {
    if (_animating && animation.stage() != nullptr) {
        animation.play(animation.stage()->animationClock());
    } else {
        animation.pause();
    }
}

} // namespace brisvale
