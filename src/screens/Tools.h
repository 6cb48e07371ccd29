#pragma once

#include <string_view>
#include <variant>

namespace brisvale {

class Node;

/// Helpers for taking a screen down.
struct Tools final {
    /// None, a number or a label.
    using Frame = std::variant<std::monostate, int, std::string_view>;

    /// Stops (or plays) every layout clip from `container` down, on `frame` if one is given, and empties every node.
    static void recursiveStop(Node& container, bool stop = true, Frame frame = {});
};

} // namespace brisvale
