#pragma once

#include <string_view>

namespace brisvale::multiplayer {

/// Whether the regular expression matches anywhere in the text. Both may come from outside: a pattern that is not valid
/// matches nothing, and neither does a search that uses up its allowance of steps or memory.
bool patternOccurs(std::string_view pattern, std::string_view text);

} // namespace brisvale::multiplayer
