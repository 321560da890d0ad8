#pragma once

#include <string>
#include <string_view>

/// What the desktop itself offers. The game reaches these through `IShell`.
namespace engine::desktop {

/// True for "http:", "https:" and "mailto:" links without control characters.
bool IsSafeLink(std::string_view url);
/// Hands a safe link to the user's own program, without a shell.
void OpenLink(const std::string& url);

// These need the window.
void SetClipboardText(const std::string& text);
std::string ClipboardText();
void KeepScreenAwake();

}  // namespace engine::desktop
