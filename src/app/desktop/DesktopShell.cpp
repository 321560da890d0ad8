/*
 * Carries out shell requests on the real desktop when built with real access; otherwise they stop
 * at the log and at text kept in memory.
 */
#include "app/desktop/DesktopShell.h"

#include "engine/base/Log.h"
#include "engine/platform/Desktop.h"

namespace app {

void DesktopShell::OpenLink(const std::string& url) {
  if (!engine::desktop::IsSafeLink(url)) return engine::LogWarning("Refusing to open the link \"{}\"", url);
  // Recorded in both modes once the link has passed the check, so `LastLink` also works in a
  // simulated run.
  _lastLink = url;
  engine::LogInfo("Opening {}", url);
  if (_isReal) engine::desktop::OpenLink(url);
}

void DesktopShell::Share(const std::string& subject, const std::string& text) {
  engine::LogInfo("Sharing \"{}\" by way of the clipboard", subject);
  CopyToClipboard(text);
}

void DesktopShell::CopyToClipboard(const std::string& text) {
  _simulatedClipboard = text;
  if (_isReal) engine::desktop::SetClipboardText(text);
}

std::string DesktopShell::ClipboardText() const {
  return _isReal ? engine::desktop::ClipboardText() : _simulatedClipboard;
}

void DesktopShell::KeepScreenAwake() {
  if (_isReal) engine::desktop::KeepScreenAwake();
}

}  // namespace app
