#pragma once

#include "app/LaunchOptions.h"

namespace app {

/// Opens the window and plays until the player closes it. Throws a one-line error when the game cannot start.
void PlayOnDesktop(LaunchOptions options);

}  // namespace app
