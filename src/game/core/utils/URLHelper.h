#pragma once

#include <string>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/Phone.h"

namespace game::URLHelper {

/// Hands the link to the player's own browser or mail program, and returns at once.
inline void OpenURL(const std::string& url) { engine::PhoneService<engine::IShell>().OpenLink(url); }

}  // namespace game::URLHelper
