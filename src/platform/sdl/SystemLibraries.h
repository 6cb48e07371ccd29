#pragma once

namespace brisvale {

/// Keeps the libraries beneath SDL from writing to standard error, and Xlib from ending the process over a refused
/// request, so that a failure comes back through SDL and is told in one line. Call it before SDL starts. Mesa still
/// speaks when LIBGL_DEBUG or EGL_LOG_LEVEL asks it to.
void quietenSystemLibraries();

} // namespace brisvale
