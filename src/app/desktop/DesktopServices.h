#pragma once

namespace app {

/// The folder of the data folder that holds the gallery's albums, one folder each.
inline constexpr const char* kGalleryFolder = "gallery";

/// Whether a run may use the user's sound device, clipboard and browser. A playtest may not.
enum class DesktopAccess { Real, Simulated };

/// Gives the current world a stand-in for each of the phone's services. Call it once `AppInfo` is filled in.
void InstallDesktopServices(DesktopAccess access);

}  // namespace app
