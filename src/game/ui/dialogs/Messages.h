#pragma once

#include <string>
#include <utility>

#include "game/ui/dialogs/GetLocalizationId.h"

namespace game {

/// The string keys and the buttons of one message window.
struct Message {
  enum Cross : bool { kNoCross, kCross };

  const char* title;
  const char* description;
  const char* button;
  Cross cross = kNoCross;
  /// A window with a second button has no cross.
  const char* secondButton = nullptr;
};

/// A scene's window template, usually "ui/dialogs/message", and the node under which its windows open.
struct MessagePlace {
  /// `otherActions` belong to the second button or else to the cross.
  GetLocalizationId& Show(const Message& message, MessageActions mainActions = {},
                          MessageActions otherActions = {}) const;

  std::shared_ptr<engine::Template> window;
  engine::Ref<engine::Node> parent;
  /// For a description that names them.
  std::string playerIdText = {};
  std::string supportEmail = {};
};

class IL10nService;

/// The message, or, when the server answered the request that failed and refused it, one with the same buttons that
/// says why.
Message ToldTrouble(Message message);

/// The title and text of a window that says that a purchase failed: why the server refused it, or that it did not
/// reach the server. Nothing has been charged in either case.
std::pair<std::string, std::string> PurchaseFailureTexts(IL10nService& l10n);

/// Every message window of the game.
namespace messages {

// In a story.
inline constexpr Message kNotEnoughEmeralds{"PanelNehvatkaKlucheiNuzhnoBolshe", "NotEnoughEmeralds", "NewToTheShop",
                                            Message::kCross};
inline constexpr Message kNotEnoughKeys{"PanelNehvatkaKlucheiNuzhnoBolshe", "PanelNehvatkaKlucheiOpisanie",
                                        "NewToTheShop", Message::kCross};
inline constexpr Message kNotEnoughStats{"Hm", "PanelNehvatkaStatovOpisanie", "Ponyatno"};
inline constexpr Message kNetworkError{"PanelOshibkaSetiOshibkaseti", "PanelOshibkaSetiOpisanie", "NewRepeat",
                                       Message::kCross};
/// A story that fails on the same line again would bring the window back at every restart, so it also lets the reader
/// leave.
inline constexpr Message kErrorInLoadInk{"ErrorInInkHeader", "ErrorInInkBodyText", "ErrorInInkTextOnBtn",
                                         Message::kNoCross, "SettingsVihod"};
inline constexpr Message kChapterNotAvailable{"PanelGlavaVRazrabotkeVrazrabotke", "PanelGlavaVRazrabotkeOpisanie",
                                              "NewPonyatno"};
inline constexpr Message kShowAds{"BolsheIZumrudov", "AddTwoFreeIzumrudaZareklamu", "NewProsmotr", Message::kCross};
inline constexpr Message kRewardForAds{"PanelNagradaZaReklamuNagradaZaProsmotr", "PanelNagradaZaReklamuOPisanie",
                                       "NewRecieve"};
inline constexpr Message kAdsError{"Hm", "ReklamaNeDostupna", "NewPonyatno"};
inline constexpr Message kExitStory{"Vihod?", "PanelVihodVMenuOpisanie", "SettingsVihod", Message::kCross};
inline constexpr Message kMaintenanceComing{"PanelObnulenieNazvanie", "TechnicalWork", "NewOk", Message::kNoCross,
                                            "NewExit"};
inline constexpr Message kMaintenanceBegun{"PanelObnulenieNazvanie", "TechnicalWork", "NewOk"};

// On the story page.
inline constexpr Message kPartnerInfo{"VantelPrime", "VantelDescription", "VantelGoToURL", Message::kCross};
inline constexpr Message kChapterNotOpened{"GuardKeys", "NotOpenningChapter", "NewPonyatno"};

// While an account is recovered by e-mail.
inline constexpr Message kRecoveryError{"Oops", "ErrorUps", "Good", Message::kCross};
inline constexpr Message kEmailNotFound{"inMainDBIsNotFoundEmailZagolovok", "inMainDBIsNotFoundEmailOpisanie", "Good",
                                        Message::kCross};
inline constexpr Message kTimeIsNotUp{"timeIsNotUpZagolovok", "timeIsNotUpOpisanie", "Good", Message::kCross};
inline constexpr Message kTokenIsInput{"Vihod?", "TokenIsInput", "Good", Message::kCross};
inline constexpr Message kTokenIsObsolete{"tokenIsObsoleteTitle", "tokenIsObsolete", "Good", Message::kCross};
inline constexpr Message kTokenNotFound{"Vihod?", "TokenWasNotFound", "Good", Message::kCross};
inline constexpr Message kDataRecovered{"PanelSpasiboUra", "ProgressRecovery", "Good", Message::kCross};

}  // namespace messages
}  // namespace game
