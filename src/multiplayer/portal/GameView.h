#pragma once

#include "platform/display/Node.h"

namespace brisvale::multiplayer {

/// The host's picture of its game: any node that has `mute(bool)`.
class GameView final {
public:
    template <std::derived_from<Node> View>
    GameView(std::shared_ptr<View> view) : _node(view), _mute([view](bool on) { view->mute(on); }) {}

    const NodePtr& node() const { return _node; }
    void mute(bool on) const { _mute(on); }

private:
    NodePtr _node;
    std::function<void(bool)> _mute;
};

} // namespace brisvale::multiplayer
