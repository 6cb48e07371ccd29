#pragma once

#include "platform/core/Signal.h"
#include "platform/device/PageBridge.h"

#include <map>

namespace brisvale::test {

/// A hosting web page whose functions the test supplies.
class ScriptedPage final : public PageBridge {
public:
    using Function = std::function<Value(const Value::List&)>;

    void define(const std::string& name, Function function) { _functions[name] = std::move(function); }

    void answer(const std::string& name, const Value& value) {
        define(name, [value](const Value::List&) { return value; });
    }

    /// The arguments of each call of that function so far.
    const std::vector<Value::List>& calls(const std::string& name) { return _calls[name]; }
    void callGame(const std::string& name, const Value& argument) { _callbacks[name].emit(argument); }

    Value call(std::string_view function, const Value::List& arguments) override {
        const std::string name(function);
        _calls[name].push_back(arguments);
        return _functions.contains(name) ? _functions[name](arguments) : Value();
    }

    Handle addCallback(std::string_view name, std::function<void(const Value&)> callback) override {
        return _callbacks[std::string(name)].connect(std::move(callback));
    }

private:
    std::map<std::string, Function> _functions;
    std::map<std::string, std::vector<Value::List>> _calls;
    std::map<std::string, Signal<const Value&>> _callbacks;
};

} // namespace brisvale::test
