/*
 * Walks a node tree depth first, setting each layout clip to a frame and a play state before its
 * children are visited, and emptying each node after them.
 */
#include "screens/Tools.h"

#include "platform/display/LayoutClip.h"

namespace brisvale {
namespace {

// The frame comes first, and `stop` decides what follows. Without a frame, the clip stays where it
// is.
void stopOrPlay(LayoutClip& clip, bool stop, const Tools::Frame& frame) {
    if (const int* number = std::get_if<int>(&frame)) {
        clip.showFrame(*number);
    } else if (const auto* label = std::get_if<std::string_view>(&frame)) {
        clip.showFrame(*label);
    }
    if (stop) {
        clip.stop();
    } else {
        clip.play();
    }
}

} // namespace

void Tools::recursiveStop(Node& container, bool stop, Frame frame) {
    if (auto* clip = dynamic_cast<LayoutClip*>(&container)) {
        stopOrPlay(*clip, stop, frame);
    }
    // A copy, since a child that leaves the stage may take others with it.
    const std::vector<NodePtr> children = container.children();
    // Goes from the last child to the first; the copied pointers keep the children alive
    // meanwhile.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        recursiveStop(**child, stop, frame);
    }
    container.removeChildren();
}

} // namespace brisvale
