#pragma once

#include <string>

namespace brisvale {

class Platform;

/// The code of the game's language that fits the device's, or the browser's inside a web page; "en" where none does.
std::string chooseLanguage(const Platform& platform);

} // namespace brisvale
