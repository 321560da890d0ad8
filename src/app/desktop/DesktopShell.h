#pragma once

#include "app/desktop/DesktopServices.h"
#include "engine/platform/DeviceServices.h"

namespace app {

/// Web pages open in the browser, and sharing puts the text on the clipboard.
class DesktopShell : public engine::IShell {
 public:
  explicit DesktopShell(DesktopAccess access) : _isReal(access == DesktopAccess::Real) {}

  void OpenLink(const std::string& url) override;
  void ShowWebPage(const std::string& url) override { OpenLink(url); }
  void Share(const std::string& subject, const std::string& text) override;
  void CopyToClipboard(const std::string& text) override;
  std::string ClipboardText() const override;
  void KeepScreenAwake() override;

  const std::string& LastLink() const { return _lastLink; }

 private:
  bool _isReal;
  std::string _lastLink;
  std::string _simulatedClipboard;
};

}  // namespace app
