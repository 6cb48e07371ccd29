#pragma once

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

#include <map>

namespace brisvale {

/// Shows one texture of a list at a time, like a clip with labelled frames. Frames count from 1. A change of frame
/// takes off every child, so a subclass puts its own back afterwards.
class FakedLegacyMC : public Node {
public:
    explicit FakedLegacyMC(TextureVector textures);

    void addLabel(std::string label, int frame) { _labels[std::move(label)] = frame; }
    /// A label that names no frame changes nothing.
    void showFrame(std::string_view label) { gotoFrameLabel(label); }
    /// A number beyond the list leaves the sprite empty.
    void showFrame(int frame) { gotoFrameNumber(frame); }
    int lastFrame() const { return _lastFrame; }

protected:
    void gotoFrameNumber(int frame);
    virtual void gotoFrameLabel(std::string_view label);
    int textureCount() const { return static_cast<int>(_textureList.size()); }

private:
    TextureVector _textureList;
    std::map<std::string, int, std::less<>> _labels;
    int _lastFrame = -1;
};

} // namespace brisvale
