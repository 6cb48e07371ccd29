#pragma once

#include <string_view>

namespace brisvale::test {

/// In the fuzzers, a `gameserver::Socket` has no network behind it: it connects at once, swallows what is written, and
/// reads what was last fed to it here.
void feedSocket(std::string_view bytes);

} // namespace brisvale::test
