/*
 * Finds e-mail addresses in a label with a regular expression, rewrites them as link markup, and
 * opens a mailto address at a tap. Each activation schedules the rewriting after a delay; a tap
 * stores the address in `emailLink`, from which OpenMail reads it after a wait of its own.
 * `WhatScene` decides both the length of the first delay and where a tap takes the address from.
 */
#include "game/ui/widgets/HypperLinkTextSupport.h"

#include <regex>

#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/PreferenceKeys.h"

namespace game {
namespace {

// Head, three dots and tail make 9 + 3 + 16 = 28, so a shortened address is exactly as long as the
// longest one shown whole.
constexpr size_t kLongestShownAddress = 28;
constexpr size_t kShownHead = 9;
constexpr size_t kShownTail = 16;

constexpr auto kLinkModeDelay = 10ms;
constexpr auto kOtherModeDelay = 1000ms;
constexpr auto kMailDelay = 200ms;

/// Either a finished link or, as the group, a bare address. After its "@" comes any one character, of any bytes.
constexpr const char* kLinkOrAddress =
    R"(<link=[\s\S]*?</link>|([A-Z0-9./:]+@(?:[\x00-\x7f]|[^\x00-\x7f]{2,4})[0-9A-Z?;~&#=_./-]{2,}))";

}  // namespace

REGISTER_COMPONENT(HypperLinkTextSupport);

void HypperLinkTextSupport::Describe(engine::Schema<HypperLinkTextSupport>& schema) {
  schema.Field("textErrorNetwork", &HypperLinkTextSupport::textErrorNetwork).Required();
  schema.Field("emailLink", &HypperLinkTextSupport::emailLink);
  schema.Field("WhatScene", &HypperLinkTextSupport::WhatScene);
  schema.Handler("CheckLinks", &HypperLinkTextSupport::CheckLinks);
  schema.Handler("OpenMail", &HypperLinkTextSupport::OpenMail);
}

std::string HypperLinkTextSupport::ShortLink(const std::string& link) {
  // Lengths count code points, not bytes, so that a cut cannot split a character. Of 40
  // characters, the 15 after the ninth give way to the dots. The link itself keeps the full
  // address.
  std::u32string shown = engine::ToCodePoints(link);
  if (shown.size() > kLongestShownAddress) shown.replace(kShownHead, shown.size() - kShownHead - kShownTail, U"...");
  return fmt::format(R"(<#7f7fe5><u><link="{}">{}</link></u></color>)", link, engine::FromCodePoints(shown));
}

// Finished links are matched first and copied unchanged, so an address inside one is not wrapped
// again and a second run over the result adds nothing. Only a bare address fills group 1.
std::string HypperLinkTextSupport::WithLinks(const std::string& text) {
  const std::regex pattern(kLinkOrAddress, std::regex::icase);
  std::string linked;
  auto rest = text.begin();
  for (std::smatch match; std::regex_search(rest, text.end(), match, pattern); rest = match.suffix().first) {
    linked += match.prefix().str() + (match[1].matched ? ShortLink(match.str()) : match.str());
  }
  // What follows the last match, or the whole text when nothing matched, is still to be copied.
  return linked.append(rest, text.end());
}

void HypperLinkTextSupport::sendEmail(const std::string& toEmail, const std::string& emailSubject) {
  // The address may come from the server, and must not be able to add recipients or headers.
  const std::string address = engine::ReplaceAll(engine::EscapeForUrl(toEmail), "%40", "@");
  engine::PhoneService<engine::IShell>().OpenLink(
      fmt::format("mailto:{}?subject={}", address, engine::EscapeForUrl(emailSubject)));
}

void HypperLinkTextSupport::CheckLinks() {
  engine::LogInfo("{}", emailLink);
  const std::string linked = WithLinks(textErrorNetwork->GetText());
  // Setting the text only when it differs leaves a label without new addresses untouched.
  if (linked != textErrorNetwork->GetText()) textErrorNetwork->SetText(linked);
}

engine::Routine HypperLinkTextSupport::OpenMail() {
  co_await engine::Wait(kMailDelay);
  // The address is read after the wait, so a change of `emailLink` in the meantime counts.
  sendEmail(emailLink, "");
}

void HypperLinkTextSupport::OnPointerClick(engine::PointerEvent& event) {
  if (WhatScene == kMailSupport) {
    emailLink = engine::Prefs().GetString(pref::kSupportEmail);
    OpenMail();
  } else if (WhatScene == kMailTappedLink) {
    // A tap beside every link gives nothing and leaves `emailLink` as it was.
    const std::optional<std::string> link = textErrorNetwork->LinkAt(event.position);
    engine::LogInfo("Open link {}", link.value_or("-1"));
    if (!link) return;
    emailLink = *link;
    OpenMail();
  }
}

void HypperLinkTextSupport::OnEnable() {
  textErrorNetwork->takesTaps = true;
  CheckLinksLater();
}

// Runs once per activation, after 10 ms for tapped links and 1000 ms otherwise. Text set later
// keeps its bare addresses until CheckLinks runs again.
engine::Routine HypperLinkTextSupport::CheckLinksLater() {
  co_await engine::Wait(WhatScene == kMailTappedLink ? kLinkModeDelay : kOtherModeDelay);
  CheckLinks();
}

}  // namespace game
