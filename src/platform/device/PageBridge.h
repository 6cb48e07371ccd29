#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Value.h"

#include <functional>
#include <string_view>

namespace brisvale {

/// The script functions of a web page that hosts the game. There is no bridge on a desktop or a phone, so every caller
/// first asks whether `Platform::page` is set.
class PageBridge {
public:
    virtual ~PageBridge() = default;

    /// A function that the page lacks answers nothing. The answer may be of any kind: check it.
    virtual Value call(std::string_view function, const Value::List& arguments) = 0;
    /// Lets the page call into the game under that name.
    virtual Handle addCallback(std::string_view name, std::function<void(const Value&)> callback) = 0;

    /// The answer when it is a text, and none when it is anything else.
    std::optional<std::string> callForText(std::string_view function, const Value::List& arguments = {}) {
        const Value answer = call(function, arguments);
        return answer.isText() ? std::optional(answer.asText()) : std::nullopt;
    }
};

} // namespace brisvale
