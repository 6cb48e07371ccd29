/*
 * Turns a request with its parameters into bytes and back, and reads the two halves of the
 * transaction id that travels among those parameters. The constructor serializes the parameters
 * once; serializedData wraps these bytes in a record and fromBytes unwraps them, so both must use
 * the same key names.
 */
#include "multiplayer/model/ServerTransaction.h"

#include "platform/core/Numbers.h"
#include "platform/core/Value.h"
#include "platform/gameserver/Wire.h"

namespace brisvale::multiplayer {

// The bytes are made from the member, not from the argument that has been moved away, which relies
// on _params being declared before _paramBytes.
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

ServerTransaction ServerTransaction::withTransactionId(std::string_view id) const {
    gameserver::TypedObject params = _params;
    params.put("transactionId", std::string(id));
    // Going through the constructor serializes the parameters again, so that the new id also gets
    // into the stored bytes. The flag is no constructor argument and has to be carried over by
    // hand.
    ServerTransaction transaction(_requestName, std::move(params));
    transaction.setClientHandled(_clientHandled);
    return transaction;
}

std::int64_t ServerTransaction::timeOf(std::string_view transactionId) {
    // "1700000000000@abc" gives 1700000000000. Without an "@", find returns npos and substr takes
    // the whole text.
    return toInt64(toNumber(transactionId.substr(0, transactionId.find('@'))));
}

std::string_view ServerTransaction::deviceOf(std::string_view transactionId) {
    const std::size_t at = transactionId.find('@');
    return at != std::string_view::npos ? transactionId.substr(at + 1) : std::string_view();
}

std::string ServerTransaction::serializedData() const {
    Value record = Value::Record{{"requestname", _requestName}, {"params", Value::Bytes{_paramBytes}}};
    if (_clientHandled) {
        record.set("clientHandled", true);
    }
    return record.serialize();
}

} // namespace brisvale::multiplayer
