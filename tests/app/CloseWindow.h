#pragma once

namespace playtest {

/// Presses a window's close button. Without a window manager xdotool can only destroy a window.
void CloseWindow(unsigned long window);

}  // namespace playtest
