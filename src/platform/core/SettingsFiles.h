#pragma once

#include "platform/core/Settings.h"

namespace brisvale {

/// The shipped settings, with those of the user's file over them unless its path is empty.
Settings readSettings(const std::string& userFile);

} // namespace brisvale
