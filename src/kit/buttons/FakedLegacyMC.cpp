/*
 * Keeps one Image child that matches the current frame. Labels are turned into numbers first, so
 * both ways in end at `gotoFrameNumber`.
 */
#include "kit/buttons/FakedLegacyMC.h"

#include "platform/display/Image.h"

namespace brisvale {

FakedLegacyMC::FakedLegacyMC(TextureVector textures) : _textureList(std::move(textures)) {
    gotoFrameNumber(1);
}

void FakedLegacyMC::gotoFrameNumber(int frame) {
    // Asking for the frame already shown returns before `removeChildren`, so a subclass's own
    // children stay.
    if (frame == _lastFrame) {
        return;
    }
    _lastFrame = frame;
    removeChildren();
    if (frame >= 1 && frame <= textureCount()) {
        add<Image>(_textureList[frame - 1]);
    }
}

void FakedLegacyMC::gotoFrameLabel(std::string_view label) {
    if (const auto named = _labels.find(label); named != _labels.end()) {
        gotoFrameNumber(named->second);
    }
}

} // namespace brisvale
