/*
 * Pairs a numeric code, on which a handler can branch, with a fixed text that describes it.
 */
#pragma once

#include "platform/core/Error.h"

namespace brisvale::multiplayer {

/// A misuse of the framework's data layer.
class DataError final : public Error {
public:
    static constexpr int UPDATE_NOT_AUTHORIZED = 1;
    static constexpr int GAMELOGIC_ALREADY_SET = 10;

    // The base is built before `_code`, so the text is looked up from the parameter by a static
    // function.
    explicit DataError(int code) : Error("{}", messageOf(code)), _code(code) {}

    int code() const { return _code; }
    const char* message() const { return what(); }

private:
    static const char* messageOf(int code) {
        switch (code) {
        case UPDATE_NOT_AUTHORIZED:
            return "Update of Player Objects can only be done by PlayerManager";
        case GAMELOGIC_ALREADY_SET:
            return "GameLogic can only be set once!";
        // Any other code still gives a usable error, and `code()` returns the number unchanged.
        default:
            return "Unknown Data error";
        }
    }

    int _code;
};

} // namespace brisvale::multiplayer
