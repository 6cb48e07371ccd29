#pragma once

#include "screens/BasicScreen.h"

namespace brisvale {

/// Says that the multiplayer framework has lost its connection.
class DisconnectScreen final : public BasicScreen {
public:
    DisconnectScreen() : BasicScreen("DisconnectScreen", ScreenIds::DISCONNECTSCREEN) {}
};

} // namespace brisvale
