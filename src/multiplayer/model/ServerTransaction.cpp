#include "multiplayer/model/ServerTransaction.h"

#include "platform/core/Value.h"
#include "platform/gameserver/Wire.h"

namespace brisvale::multiplayer {

ServerTransaction::ServerTransaction(std::string requestName, gameserver::TypedObject params)
    : _requestName(std::move(requestName)), _params(std::move(params)), _paramBytes(gameserver::toBinary(_params)) {}

std::optional<ServerTransaction> ServerTransaction::fromBytes(std::string_view bytes) {
    const Value record = Value::deserialize(bytes).value_or(Value());
    auto params = gameserver::fromBinary(record["params"].asBytes());
    if (!params || !record["requestname"].isText()) {
        return std::nullopt;
    }
    ServerTransaction transaction(record["requestname"].asText(), std::move(*params));
    transaction.setClientHandled(record["clientHandled"].asBool());
    return transaction;
}

std::string ServerTransaction::serializedData() const {
    Value record = Value::Record{{"requestname", _requestName}, {"params", Value::Bytes{_paramBytes}}};
    if (_clientHandled) {
        record.set("clientHandled", true);
    }
    return record.serialize();
}

} // namespace brisvale::multiplayer
