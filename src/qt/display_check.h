// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace zindle::qt {

// Why the toolkit could not show the window, said in one line, or nothing
// where a display it would use answers (or where QT_QPA_PLATFORM names a
// platform other than X11 and Wayland, which the toolkit judges itself).
// Without it the toolkit ends the program with an abort and a core file
// when it is started from a text console or over ssh. Call it before the
// application object is made.
std::string missingDisplay();

}  // namespace zindle::qt
