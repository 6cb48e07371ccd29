/*
 * Calls functions of the hosting page and checks the kind of their answers, so that a missing page
 * and an unexpected answer look the same to the caller. The readers of flags and records go
 * through ask, which gives a null value where there is no page; text uses the page's own text
 * call, and name filters its result.
 */
#include "multiplayer/portal/HostingPage.h"

#include "platform/device/PageBridge.h"

namespace brisvale::multiplayer {

void HostingPage::call(std::string_view function, const Value::List& arguments) const {
    if (available()) {
        _platform.page->call(function, arguments);
    }
}

std::optional<bool> HostingPage::flag(std::string_view function) const {
    const Value answer = ask(function);
    return answer.isBool() ? std::optional(answer.asBool()) : std::nullopt;
}

std::optional<std::string> HostingPage::text(std::string_view function) const {
    return available() ? _platform.page->callForText(function) : std::nullopt;
}

std::optional<std::string> HostingPage::name(std::string_view function) const {
    const std::optional<std::string> answer = text(function);
    // A script that turns an undefined value into text yields "undefined", which would otherwise
    // pass for a name. An empty optional equals neither text and is returned as it is.
    return answer == "" || answer == "undefined" ? std::nullopt : answer;
}

Value HostingPage::record(std::string_view function) const {
    const Value answer = ask(function);
    return answer.isRecord() ? answer : Value();
}

Value::List HostingPage::records(std::string_view function) const {
    Value::List list = ask(function).asList();
    std::erase_if(list, [](const Value& entry) { return !entry.isRecord(); });
    return list;
}

Value HostingPage::ask(std::string_view function) const {
    return available() ? _platform.page->call(function, {}) : Value();
}

} // namespace brisvale::multiplayer
