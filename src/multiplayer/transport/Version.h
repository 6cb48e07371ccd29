#pragma once

#include <string_view>

namespace brisvale::multiplayer {

/// Compares two versions, whole numbers separated by ".", as far as the host's goes. A part of the host's that is no
/// whole number fails.
bool meetsVersion(std::string_view host, std::string_view required);

} // namespace brisvale::multiplayer
