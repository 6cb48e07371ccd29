#pragma once

#include "platform/Platform.h"
#include "platform/core/Value.h"

#include <optional>
#include <string>

namespace brisvale::multiplayer {

/// The hosting page's functions, by the kind of answer that is expected. An answer of another kind counts as none, and
/// so does every answer where there is no page.
class HostingPage final {
public:
    explicit HostingPage(const Platform& platform) : _platform(platform) {}

    bool available() const { return _platform.page != nullptr; }

    void call(std::string_view function, const Value::List& arguments = {}) const;
    std::optional<bool> flag(std::string_view function) const;
    std::optional<std::string> text(std::string_view function) const;
    /// A text that names something: the empty one and "undefined" count as none.
    std::optional<std::string> name(std::string_view function) const;
    /// A null value for none.
    Value record(std::string_view function) const;
    /// The records of a list, without its other entries.
    Value::List records(std::string_view function) const;

private:
    Value ask(std::string_view function) const;

    const Platform& _platform;
};

} // namespace brisvale::multiplayer
