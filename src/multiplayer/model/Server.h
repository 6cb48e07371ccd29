/*
 * Holds a lobby's name and user counts, and tells listeners on the lobby itself when the current
 * count is set.
 */
#pragma once

#include "multiplayer/model/Events.h"

namespace brisvale::multiplayer {

/// A lobby, as a list of lobbies shows it.
class Server final : public EventDispatcher {
public:
    Server(std::string name, int maxUsers, int currentUsers = 0)
        : _name(std::move(name)), _maxUsers(maxUsers), _currentUsers(currentUsers) {}

    const std::string& name() const { return _name; }
    int maxUsers() const { return _maxUsers; }
    int currentUsers() const { return _currentUsers; }

    // The event follows the store, so a handler reads the new count. It is raised even when the
    // count is unchanged.
    void setCurrentUsers(int count) {
        _currentUsers = count;
        ServerEvent(ServerEvent::SERVER_UPDATED).dispatchOn(*this);
    }

private:
    std::string _name;
    int _maxUsers;
    int _currentUsers;
};

} // namespace brisvale::multiplayer
