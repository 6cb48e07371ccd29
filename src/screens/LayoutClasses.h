#pragma once

namespace brisvale {

class Layouts;

/// Has the layouts build their buttons, the login forms and the parts of the game screen as the classes that act.
void registerLayoutClasses(Layouts& layouts);

} // namespace brisvale
