#pragma once

#include "platform/gameserver/TypedObject.h"

#include <optional>

namespace brisvale::multiplayer {

/// A request that changes the player's state, kept until the server confirms it.
class ServerTransaction final {
public:
    ServerTransaction(std::string requestName, gameserver::TypedObject params);
    /// Reads back `serializedData`; none when the bytes are damaged.
    static std::optional<ServerTransaction> fromBytes(std::string_view bytes);

    std::string serializedData() const;
    /// The epoch time in milliseconds, "@" and the device id.
    const std::string& transactionId() const { return _params.getText("transactionId"); }
    /// The same request under another id.
    ServerTransaction withTransactionId(std::string_view id) const;
    /// The time in an id; 0 when it is no number.
    static std::int64_t timeOf(std::string_view transactionId);
    /// Empty when the id names none.
    static std::string_view deviceOf(std::string_view transactionId);
    const std::string& requestName() const { return _requestName; }
    const gameserver::TypedObject& params() const { return _params; }
    /// Whether it has been applied to the local state.
    bool clientHandled() const { return _clientHandled; }
    void setClientHandled(bool handled) { _clientHandled = handled; }

private:
    std::string _requestName;
    gameserver::TypedObject _params;
    /// Taken at construction, so that later changes to a shared object do not reach the snapshot.
    std::string _paramBytes;
    bool _clientHandled = false;
};

} // namespace brisvale::multiplayer
