#pragma once

#include "platform/display/Node.h"

namespace brisvale {

/// The column beyond the main screen's right edge: the sound switch, the three legal pages and the help.
class SettingsPanel final : public Node {
public:
    SettingsPanel();
};

} // namespace brisvale
