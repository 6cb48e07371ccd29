#pragma once

#include "kit/social/SocialUser.h"

#include <functional>
#include <optional>
#include <string>

namespace brisvale {

/// The way to a social network or web portal that can host the game. A connector keeps a callback until it has called
/// it or is given the next, so whoever the callback captures must own the connector or outlive it.
class ISocialConnector {
public:
    using UserCallback = std::function<void(const SocialUser&)>;
    using FriendsCallback = std::function<void(const Value::List&)>;

    virtual ~ISocialConnector() = default;

    /// The user when known. Otherwise a null value, and the callback receives the user once known.
    virtual SocialUser getUser(UserCallback callback) = 0;

    virtual bool chatEnabled() const = 0;
    /// Whether posting through `ISocialFeatures` is offered.
    virtual bool postEnabled() const = 0;
    virtual bool friendInviteEnabled() const = 0;
    /// The short name that the portal reports as its container's.
    virtual std::string name() const = 0;
    /// Whether post-roll adverts may run in this container.
    virtual bool postrollEnabled() const = 0;

    /// The friend records when known. Otherwise none, and the callback receives them later.
    virtual std::optional<Value::List> getFriends(FriendsCallback callback) = 0;
    virtual void inviteFriend(const std::string& id) = 0;

    /// Starts the network's login. The callback hears only of a success.
    virtual void login(UserCallback callback) = 0;
    /// Ends the network's login and forgets the stored user.
    virtual void logout() = 0;
};

} // namespace brisvale
