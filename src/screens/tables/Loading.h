#pragma once

#include "platform/display/Node.h"

namespace brisvale {

/// The tables' loading indicator: balls that appear one by one. It stops for good when it leaves the stage.
class Loading final : public Node {
public:
    Loading();

private:
    void onRemovedFromStage() override { _timer.cancel(); }
    void step();

    std::vector<NodePtr> _balls;
    std::size_t _state = 0;
    Handle _timer;
};

} // namespace brisvale
