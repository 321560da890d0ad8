#pragma once

#include <string>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Turns the e-mail addresses in a label into links, shortly after each activation, and opens a letter at a tap.
class HypperLinkTextSupport : public engine::Component, public engine::ClickListener {
 public:
  /// Values of `WhatScene`. With any other, taps do nothing.
  static constexpr int kMailTappedLink = 0;
  static constexpr int kMailSupport = 1;

  static void Describe(engine::Schema<HypperLinkTextSupport>& schema);

  /// The markup of one link; a long address is shown without its middle.
  static std::string ShortLink(const std::string& link);
  /// Wraps each address that is not a link yet.
  static std::string WithLinks(const std::string& text);
  static void sendEmail(const std::string& toEmail, const std::string& emailSubject);

  void CheckLinks();
  /// Opens a letter to `emailLink`, after a moment.
  engine::Routine OpenMail();
  void OnPointerClick(engine::PointerEvent& event) override;

  engine::Ref<engine::Text> textErrorNetwork;
  std::string emailLink;
  int WhatScene = kMailTappedLink;

 private:
  void OnEnable() override;
  engine::Routine CheckLinksLater();
};

}  // namespace game
