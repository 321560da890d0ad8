/*
 * Keeps the emerald and key balances in step across memory, preferences, labels and server. A
 * change goes into the field first; `SaveBriliant` or `SaveKeys` then stores it, refreshes the
 * labels and calls for the upload, whose success refreshes them once more. `AddBriliant` and
 * `AddKeys` also run a shop label towards the new balance, one unit a frame. The shop entries
 * silence the story when a shop opens, and `VihodIzShop` brings the sound back.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/PreferenceKeys.h"
#include "game/economy/BalanceUpload.h"
#include "game/home/NameSpaceMain.h"
#include "game/story/controller/ShopResourcesConstructor.h"
#include "game/story/scene/HistoryScript.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

using Wallets = AllTextBriliantyAndKeys;

/// Time for the window that asked for it to close.
constexpr auto kAfterWindow = 0.4s;
constexpr auto kSilenceAfterShop = 0.2s;
constexpr auto kShopDarkening = 0.4s;
constexpr int kAdvertBonus = 2;

// One table serves both the scene description and the refresh, so a label added here is bound
// under its name and kept up to date without further code.
constexpr std::pair<const char*, engine::Ref<engine::Text> Wallets::*> kEmeraldLabels[] = {
    {"TextKoshelekGarderob", &Wallets::TextKoshelekGarderob},
    {"TextKoshelekGarderobGame", &Wallets::TextKoshelekGarderobGame},
    {"TextHowBriliantovDress", &Wallets::TextHowBriliantovDress},
    {"TextHowBriliantovHair", &Wallets::TextHowBriliantovHair},
    {"TextHowBriliantovUkrashenie", &Wallets::TextHowBriliantovUkrashenie},
    {"TextHowBriliantovUkrashenieMakiyazh", &Wallets::TextHowBriliantovUkrashenieMakiyazh},
    {"TextHowBriliantovTakeVeshi", &Wallets::TextHowBriliantovTakeVeshi},
    {"TextHowBriliantovRoom", &Wallets::TextHowBriliantovRoom},
    {"TextKolvoKoshelek", &Wallets::TextKolvoKoshelek},
    {"TextKonecBrilianti", &Wallets::TextKonecBrilianti},
};

void Show(const engine::Ref<engine::Text>& label, int balance) {
  if (label) label->SetText(std::to_string(balance));
}

void Store(const char* key, int value) {
  engine::Prefs().SetInt(key, value);
  engine::Prefs().Save();
}

bool IsShown(const engine::Ref<engine::Text>& label) { return label && label->GetNode().IsActive(); }

/// Moves the number on a label by one. False when it had arrived.
bool StepToward(engine::Text& label, int target) {
  // The label's own text is the counter's state. With 12 shown and a target of 14, successive
  // calls write 13 and 14, and the third returns false.
  const int shown = engine::ParseInt(label.GetText());
  if (shown == target) return false;
  label.SetText(std::to_string(shown < target ? shown + 1 : shown - 1));
  return true;
}

}  // namespace

void AllTextBriliantyAndKeys::Describe(engine::Schema<AllTextBriliantyAndKeys>& schema) {
  for (const auto& [name, label] : kEmeraldLabels) schema.Field(name, label);
  schema.Field("TextKluchiKonec", &Wallets::TextKluchiKonec);
}

void MyInk::DescribeBalances(engine::Schema<MyInk>& schema) {
  schema.Field("allTextBriliantyAndKeys", &MyInk::allTextBriliantyAndKeys);
  schema.Field("CanVasZatemnenieShop", &MyInk::CanVasZatemnenieShop).Required();
  schema.Handler("ZaitidVShopBriliant", &MyInk::ZaitidVShopBriliant);
  schema.Handler("ZaitidVShopKeys", &MyInk::ZaitidVShopKeys);
}

void MyInk::PeredatZnacheniyaBriliantovAndKluchey() {
  for (const auto& [name, member] : kEmeraldLabels) {
    const TextRef& label = allTextBriliantyAndKeys.*member;
    // The end screen's emerald label is left alone while the bonus count writes to it; otherwise a
    // refresh would jump to the total and the count would then pull it back.
    const bool isBeingCounted = label == textKonecIgriBriliant && _bonusCount.IsRunning();
    if (!isBeingCounted) Show(label, briliant);
  }
  Show(allTextBriliantyAndKeys.TextKluchiKonec, keys);
  Show(SkolkoAlmazov, briliant);  // The wallet beside paid choices, which stay on screen while one is paid for.
  inventoryScrypt->ShowBalance();
}

void MyInk::SaveBriliant() {
  Store(pref::kEmeralds, briliant);
  PeredatZnacheniyaBriliantovAndKluchey();
  IzmenitDanniePlayer();
}

void MyInk::SaveKeys() {
  Store(pref::kKeys, keys);
  PeredatZnacheniyaBriliantovAndKluchey();
  IzmenitDanniePlayer();
}

engine::Task<> MyInk::IzmenitDanniePlayer() {
  if (!co_await UploadBalances(briliant, keys)) co_return;
  // The scene may have gone during the upload, so this is tested before any member is used. At a
  // story's end the labels are not refreshed from here.
  if (!IsDestroyed() && !Vars().Is(InkVar::kExit, StoryExit::Story)) PeredatZnacheniyaBriliantovAndKluchey();
}

engine::Routine MyInk::AddBriliant(int amount) {
  co_await engine::Wait(kAfterWindow);
  // Without a visible shop label the reward is paid on the end screen, as the fixed `kAdvertBonus`
  // of 2 and not as `amount`.
  if (!IsShown(textBrilianShop)) co_return PayEndBonus(kAdvertBonus);

  // The balance is raised and stored before the label starts to count, so closing the shop halfway
  // loses nothing. The loop reads `briliant` afresh each frame and therefore follows a purchase
  // made meanwhile.
  briliant += amount;
  Store(pref::kEmeralds, briliant);
  IzmenitDanniePlayer();
  while (IsShown(textBrilianShop) && StepToward(*textBrilianShop, briliant)) co_await engine::NextFrame();
  SaveBriliant();
}

engine::Routine MyInk::AddKeys(int amount) {
  keys += amount;
  SaveKeys();
  while (textKeyShop && StepToward(*textKeyShop, keys)) {
    textKonecIgrikeys->SetText(textKeyShop->GetText());
    co_await engine::NextFrame();
  }
}

engine::Routine MyInk::ZaitidVShopBriliant() {
  co_await engine::Wait(kAfterWindow);
  engine::LogInfo("NameSpaceMain.numForUpdateJson: {}",
                  JsonActionExtension::NameOf(engine::Get<NameSpaceMain>().JsonAction));
  // The sound stops only when the call reports that the shop was opened; otherwise the story plays
  // on.
  if (shopResourcesConstructor->OpenEmeraldShopWithDestroyOnSwipe()) historyScript->StopStorySound();
}

engine::Routine MyInk::ZaitidVShopKeys() {
  co_await engine::Wait(kAfterWindow);
  if (shopResourcesConstructor->OpenKeysShopWithDestroyOnSwipe()) historyScript->StopStorySound();
}

void MyInk::ReloadBalances() {
  // Replaces both fields with the stored values, so a change not yet stored is dropped. The labels
  // keep their old numbers until the next refresh.
  briliant = engine::Prefs().GetInt(pref::kEmeralds);
  keys = engine::Prefs().GetInt(pref::kKeys);
}

engine::Routine MyInk::VihodIzShop() {
  shopResourcesConstructor->ShowWhatWasUnderIt();
  PeredatZnacheniyaBriliantovAndKluchey();
  co_await engine::Wait(kSilenceAfterShop);
  // Zero is the setting under which sound plays; with another value the story stays silent after
  // the shop.
  if (musicVklVikl == 0) historyScript->PlayStorySound();
}

engine::Routine MyInk::VikluchitZatemnenieShop() {
  co_await engine::Wait(kShopDarkening);
  CanVasZatemnenieShop->SetActive(false);
}

}  // namespace game
