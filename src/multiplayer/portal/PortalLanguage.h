#pragma once

#include <string>

namespace brisvale::multiplayer {

class PortalContext;

/// Gives both text tables the language that the user chose last, or else the browser's or the device's.
void applyStartLanguage(PortalContext& context);

/// Gives both text tables the language, and remembers it for the next start.
void chooseLanguage(PortalContext& context, const std::string& language);

} // namespace brisvale::multiplayer
