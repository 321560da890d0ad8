/*
 * Shows a hero as four picture layers and lets the player step through and buy entries for each,
 * with an emerald and key shop beside it. Loading opens the story's bundle, reads the stored
 * flags, then filters the catalogue into the `_listed` arrays that browsing and buying work on.
 * The arrows move a category's cursor after a short animation, and a purchase charges the number
 * in the price label and marks the entry at the cursor as owned. `Briliant` is shared by purchases
 * and by the count-up that credits emeralds, so both adjust it together with `KonechnieIzumrudi`.
 * Waits are coroutines, many started without being awaited, so state can change between their
 * steps.
 */
#include "game/wardrobe/screens/GarderobMainMenu.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Document.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/Settings.h"

namespace game {

using Self = GarderobMainMenu;

namespace {

// Must stay longer than the longest step in StepTo, which for faces is 0.1 s + 0.1 s = 0.2 s.
// Otherwise a second press could start a step while the first is still waiting.
constexpr auto kArrowRest = 0.3s;
constexpr auto kStepWait = 0.1s;
constexpr auto kCountStep = 0.1s;
// The shop changes behind the dimming: it comes on at 0.4 s, the panels switch at 0.8 s, and it
// goes off at 0.4 + 0.6 = 1.0 s. Keep the dimming longer than one delay, or the switch becomes
// visible.
constexpr auto kShopDelay = 0.4s;
constexpr auto kShopDimming = 0.6s;
constexpr auto kExitStep = 0.5s;
constexpr const char* kBundleFolder = "Loc";
constexpr const char* kNextAnimation = "Animator/Garderob/Pers";
constexpr const char* kPreviousAnimation = "Animator/Garderob/Pers 1";
constexpr const char* kNoJewellery = "WithoutJewelry";
constexpr const char* kSceneName = "GarderobMainMenu";
constexpr const char* kConsoleWord = "garderob";

/// Refuses a file name from scene data that would reach outside its folder.
void CheckFileName(const std::string& name) {
  if (!engine::IsPlainFileName(name)) {
    throw std::invalid_argument(fmt::format("\"{}\" is no file name", name));
  }
}

}  // namespace

// Holds pointers to members rather than references, so one static table serves every instance, and
// the shared code reaches a category's fields through `this->*`.
struct Self::Row {
  std::string Self::* current;
  engine::Ref<engine::Text> Self::* caption;
  engine::Ref<engine::Text> Self::* count;
  engine::Ref<engine::Image> Self::* layer;
  const AvailabilityKind* kind;
  /// The keys of what the caption says of the entry that is worn: when stepped onto, and just after a purchase.
  const char* currentCaption;
  const char* boughtCaption;
};

// Indexed by Category, so the rows must stay in the order face, hair, outfit, jewellery. Only hair
// has a bought caption that differs from its current one.
const std::array<Self::Row, Self::kCategoryCount> Self::kRows{{
    {&Self::FaceNow, &Self::txtWhatFace, &Self::kolvoFace, &Self::playerFace, &kFaceAvailability, "GarderobCurrentFace",
     "GarderobCurrentFace"},
    {&Self::HairNow, &Self::txtWhatHair, &Self::kolvoHair, &Self::playerHair, &kHairAvailability, "GarderobCurrentHair",
     "GarderobHairBought"},
    {&Self::DressNow, &Self::txtWhatDress, &Self::kolvoDress, &Self::playerDress, &kDressAvailability,
     "GarderobCurrentDress", "GarderobCurrentDress"},
    {&Self::UkrasheniyaNow, &Self::txtWhatUkrasheniya, &Self::kolvoUkrasheniya, &Self::playerUkrasheniya,
     &kJewelleryAvailability, "GarderobCurrentJewellery", "GarderobCurrentJewellery"},
}};

REGISTER_COMPONENT(GarderobMainMenu);

// References marked Required are used below without a null check. The shop's animators are
// optional, and the shop routines test each of them before use.
void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("LVL", &Self::LVL);
  schema.Field("AllGarderob", &Self::AllGarderob);
  schema.Field("textKoshelekBriliant", &Self::textKoshelekBriliant).Required();
  schema.Field("personag", &Self::personag).Required();
  schema.Field("playerFace", &Self::playerFace).Required();
  schema.Field("playerHair", &Self::playerHair).Required();
  schema.Field("playerDress", &Self::playerDress).Required();
  schema.Field("playerUkrasheniya", &Self::playerUkrasheniya).Required();
  schema.Field("PlatnayaKnopka", &Self::PlatnayaKnopka).Required();
  schema.Field("cena", &Self::cena).Required();
  schema.Field("PanelNehvatkaIzumrudov", &Self::PanelNehvatkaIzumrudov).Required();
  schema.Field("FaceNow", &Self::FaceNow);
  schema.Field("HairNow", &Self::HairNow);
  schema.Field("DressNow", &Self::DressNow);
  schema.Field("UkrasheniyaNow", &Self::UkrasheniyaNow);
  schema.Field("txtWhatFace", &Self::txtWhatFace).Required();
  schema.Field("txtWhatHair", &Self::txtWhatHair).Required();
  schema.Field("txtWhatDress", &Self::txtWhatDress).Required();
  schema.Field("txtWhatUkrasheniya", &Self::txtWhatUkrasheniya).Required();
  schema.Field("kolvoFace", &Self::kolvoFace).Required();
  schema.Field("kolvoHair", &Self::kolvoHair).Required();
  schema.Field("kolvoDress", &Self::kolvoDress).Required();
  schema.Field("kolvoUkrasheniya", &Self::kolvoUkrasheniya).Required();
  schema.Field("panelWhatChooseGarderobGame", &Self::panelWhatChooseGarderobGame);
  schema.Field("btnImageActiveGarderobGame", &Self::btnImageActiveGarderobGame);
  schema.Field("FileNameImageActivGarderob", &Self::FileNameImageActivGarderob);
  schema.Field("FileNameImageOffGarderob", &Self::FileNameImageOffGarderob);
  schema.Field("CanvasZatemnenieShop", &Self::CanvasZatemnenieShop).Required();
  schema.Field("PanelShop", &Self::PanelShop).Required();
  // One letter apart from `PanelNehvatkaIzumrudov` above, but a separate field: Buy opens that
  // one, while OpenShop and ExitShop hide this one.
  schema.Field("PamelNehvatkaIzumrudov", &Self::PamelNehvatkaIzumrudov).Required();
  schema.Field("BtnPereitiVmagazin", &Self::BtnPereitiVmagazin);
  schema.Field("BtnOtkritKluchiNaPaneli", &Self::BtnOtkritKluchiNaPaneli);
  schema.Field("OknoDlyaIzumrudov", &Self::OknoDlyaIzumrudov);
  schema.Field("OknoDlyaKluchei", &Self::OknoDlyaKluchei);
  schema.Field("BtnExitShop", &Self::BtnExitShop);
  schema.Field("TextKolichestvoIzumrudov", &Self::TextKolichestvoIzumrudov).Required();
  schema.Field("TextKolichestvoKeys", &Self::TextKolichestvoKeys).Required();
  schema.Field("PanelShopIzumrudi", &Self::PanelShopIzumrudi).Required();
  schema.Field("PanelShopKluchi", &Self::PanelShopKluchi).Required();
  schema.Field("scrollRectShop", &Self::scrollRectShop).Required();
  schema.Field("Zatemnenie", &Self::Zatemnenie).Required();

  schema.Handler("ChooseNextFaceGame", &Self::ChooseNextFaceGame);
  schema.Handler("ChoosePreviousFaceGame", &Self::ChoosePreviousFaceGame);
  schema.Handler("ChooseNextHairGameGarderob", &Self::ChooseNextHairGameGarderob);
  schema.Handler("ChoosePreviousHairGameGarderob", &Self::ChoosePreviousHairGameGarderob);
  schema.Handler("ChooseNextDressGameGarderob", &Self::ChooseNextDressGameGarderob);
  // The handler is registered under this exact spelling, so the string cannot be tidied without
  // changing whatever refers to it.
  schema.Handler("ChoosePrevoiusDressGameGarderob", &Self::ChoosePrevoiusDressGameGarderob);
  schema.Handler("ChooseNextMackup", &Self::ChooseNextMackup);
  schema.Handler("ChoosePreviousMackup", &Self::ChoosePreviousMackup);
  schema.Handler("motanieVlevoGarderob", &Self::motanieVlevoGarderob);
  schema.Handler("motanieVpravoGarderob", &Self::motanieVpravoGarderob);
  schema.Handler("ZapuskNuzhnogoMetoda", &Self::ZapuskNuzhnogoMetoda);
  schema.Handler("kupitFace", &Self::kupitFace);
  schema.Handler("kupitHair", &Self::kupitHair);
  schema.Handler("kupitDress", &Self::kupitDress);
  schema.Handler("kupitUkrasheniya", &Self::kupitUkrasheniya);
  schema.Handler("WhatBudemMenyat", &Self::WhatBudemMenyat);
  schema.Handler("OtkritShop", &Self::OtkritShop);
  schema.Handler("OpenShopKeys", &Self::OpenShopKeys);
  schema.Handler("ExitShop", &Self::ExitShop);
  schema.Handler("pokupkaSovershena", &Self::pokupkaSovershena);
  schema.Handler("VihodVMainMenu", &Self::VihodVMainMenu);
  schema.Handler("zagruzkaEmocii", &Self::zagruzkaEmocii);
}

// Checks the whole catalogue, not just the story `LVL`, one category at a time. The parallel
// arrays are later read with one shared index, so a shorter one would fail in the middle of
// building a list.
void Self::AfterRead(const engine::Data& data, const engine::Reader& /*reader*/) {
  for (int category = 0; category < kCategoryCount; ++category) {
    std::vector<int> entriesByStory;
    for (NumLVLGarderob& story : AllGarderob) {
      // A story without a record in this category passes and counts as 0 entries. It still takes
      // its place in the vector, so positions there remain story numbers.
      const std::optional<AvailabilityArrays> arrays = RecordOf(story, static_cast<Category>(category));
      const std::size_t count = arrays ? arrays->names.size() : 0;
      if (arrays && (arrays->files.size() != count || arrays->owned.size() != count ||
                     arrays->offered.size() != count || arrays->prices.size() != count)) {
        // The count is pushed only after this check, so the vector's size is the number of the
        // story being checked: with stories 0 and 1 already pushed, the message names story 2.
        data["AllGarderob"].Fail(
            fmt::format("story {} has arrays of different lengths in one category", entriesByStory.size()));
      }
      entriesByStory.push_back(static_cast<int>(count));
    }
    const std::vector<std::string> colliding = CollidingAvailabilityKeys(entriesByStory);
    if (!colliding.empty()) {
      data["AllGarderob"].Fail(fmt::format("the entries {} would share stored flags", fmt::join(colliding, ", ")));
    }
  }
}

void Self::OnCreate() {
  Briliant = engine::Prefs().GetInt(pref::kEmeralds);
  Keys = engine::Prefs().GetInt(pref::kKeys);
  textKoshelekBriliant->SetText(std::to_string(Briliant));
  LoadAssetbundleStart();
}

// Throws when `LVL` lies outside the catalogue, so callers need no range check of their own.
NumLVLGarderob& Self::Catalogue() { return AllGarderob.at(LVL); }

std::filesystem::path Self::BundlePath() {
  const std::string& name = Catalogue().NameAssetBundle;
  CheckFileName(name);
  return engine::Get<engine::AppInfo>().RequireDataFolder() / kBundleFolder / name;
}

// The order matters: BuildLists asks Picture for sprites, so the bundle must be opened first, and
// it filters by the owned and offered flags, so these must be loaded first. It also runs again
// after a download, which puts the cursors back to 0 and returns to the face tab.
engine::Routine Self::LoadAssetbundleStart() {
  OpenBundle();
  co_await engine::NextFrame();
  LoadAvailabilities();
  BuildLists();
}

// Lets go of the earlier bundle before trying the new one. On failure the pointer stays null and
// the screen goes on without pictures, so captions, prices and purchases still work.
void Self::OpenBundle() {
  asBundleNpc.reset();
  try {
    const std::filesystem::path path = BundlePath();
    if (!std::filesystem::exists(path)) throw std::runtime_error(fmt::format("there is no {} yet", path.string()));
    asBundleNpc = std::make_unique<engine::BundleFile>(path);
  } catch (const std::exception& error) {
    engine::LogWarning("The main-menu wardrobe shows no pictures: {}", error.what());
  }
}

// Gives null both when no bundle is open and when the picture cannot be loaded, so a missing
// picture costs one layer its sprite rather than ending the step or the purchase.
std::shared_ptr<engine::Sprite> Self::Picture(const std::string& name) const {
  if (!asBundleNpc) return nullptr;
  try {
    return asBundleNpc->Load<engine::Sprite>(name);
  } catch (const std::exception& error) {
    engine::LogWarning("The main-menu wardrobe has no picture {}: {}", name, error.what());
    return nullptr;
  }
}

// Only the first record of a story's list is used, and an empty list gives nullopt. The default
// case stands for jewellery.
std::optional<AvailabilityArrays> Self::RecordOf(NumLVLGarderob& story, Category category) {
  const auto first = [](auto& records) -> std::optional<AvailabilityArrays> {
    if (records.empty()) return std::nullopt;
    return records.front().Arrays();
  };
  switch (category) {
    case kFace:
      return first(story.allFaces);
    case kHair:
      return first(story.allHair);
    case kDress:
      return first(story.allDress);
    default:
      return first(story.allUkrasheniya);
  }
}

AvailabilityArrays Self::Record(Category category) {
  const std::optional<AvailabilityArrays> record = RecordOf(Catalogue(), category);
  // The unary plus turns the enum into an int, so that fmt can print it as a number.
  if (!record) throw std::out_of_range(fmt::format("story {} has no record of category {}", LVL, +category));
  return *record;
}

int Self::LoadStart(Category category) {
  switch (category) {
    case kFace:
      return kFaceLoadStart;
    case kHair:
      return Catalogue().allHair.at(0).Otkudagruzit;
    case kDress:
      return Catalogue().allDress.at(0).OtkudaGruzit;
    default:
      return kJewelleryLoadStart;
  }
}

// Returns the live member, such as `HairNow`, so an assignment through it changes what is worn.
std::string& Self::Current(Category category) { return this->*kRows.at(category).current; }
const std::string& Self::CurrentName(Category category) const { return this->*kRows.at(category).current; }
engine::Text& Self::Caption(Category category) { return *(this->*kRows.at(category).caption); }

// Unlike AfterRead, this needs a record in all four categories for the story `LVL`: Record throws
// for a missing one, and the lists are then not built.
void Self::LoadAvailabilities() {
  for (int category = 0; category < kCategoryCount; ++category) {
    const auto which = static_cast<Category>(category);
    LoadAvailability(Record(which), *kRows.at(which).kind, LVL, LoadStart(which));
  }
}

void Self::BuildLists() {
  for (int category = 0; category < kCategoryCount; ++category) BuildList(static_cast<Category>(category));
  // Binds the face operations, and shows the face tab as chosen.
  WhatBudemMenyat(kFace);
}

// Copies the entries that are owned or offered, so list positions differ from record positions.
// With owned {1, 0, 0} and offered {0, 0, 1}, entries 0 and 2 are kept, and cursor 1 means record
// entry 2.
void Self::BuildList(Category category) {
  const AvailabilityArrays record = Record(category);
  Listed& listed = _listed.at(category);
  // Also sets the cursor back to 0, since an old position might lie beyond the end of the new
  // list.
  listed = {};
  for (std::size_t i = 0; i < record.names.size(); ++i) {
    if (record.owned.at(i) != 1 && record.offered.at(i) != 1) continue;
    listed.names.push_back(record.names.at(i));
    listed.files.push_back(record.files.at(i));
    listed.owned.push_back(record.owned.at(i));
    listed.prices.push_back(record.prices.at(i));
  }

  const Row& row = kRows.at(category);
  engine::Image& layer = *(this->*row.layer);
  // The layer shows the worn entry if it is listed. If it is not, the record's first entry stands
  // in, even when the filter left it out, and only then is the caption set here.
  const auto worn = std::ranges::find(listed.names, Current(category));
  if (worn != listed.names.end()) {
    layer.sprite = Picture(listed.files.at(worn - listed.names.begin()));
  } else if (!record.names.empty()) {
    layer.sprite = Picture(record.files.at(0));
    Caption(category).SetKey(category == kJewellery ? kNoJewellery : record.names.at(0));
  }
  (this->*row.count)->SetText(std::to_string(listed.names.size()));
}

// Chooses one tab by comparing its index, which switches every other panel off. A number that
// matches no panel therefore closes them all.
void Self::WhatBudemMenyat(int nomerPaneli) {
  for (int i = 0; i < std::ssize(panelWhatChooseGarderobGame); ++i) {
    const bool isChosen = i == nomerPaneli;
    // There may be fewer buttons than panels, and the panels beyond the last button are still
    // switched.
    if (i < std::ssize(btnImageActiveGarderobGame)) {
      const std::string& picture = isChosen ? FileNameImageActivGarderob.at(i) : FileNameImageOffGarderob;
      btnImageActiveGarderobGame[i]->sprite = Picture(picture);
    }
    panelWhatChooseGarderobGame[i]->SetActive(isChosen);
  }
  // For a number outside the categories, or with no panels at all, the earlier binding stays in
  // place. Until a first binding, the shared arrows and buy button do nothing.
  if (panelWhatChooseGarderobGame.empty() || nomerPaneli < 0 || nomerPaneli >= kCategoryCount) return;
  const auto category = static_cast<Category>(nomerPaneli);
  Bind(category);
  // The buy button charges what the price label says, so it must speak of this category.
  const Listed& listed = _listed.at(category);
  if (listed.names.empty()) return;
  cena->SetText(std::to_string(listed.prices.at(listed.cursor)));
  PlatnayaKnopka->SetActive(listed.owned.at(listed.cursor) == 0);
}

void Self::motanieVlevoGarderob() {
  if (_bound) Browse(*_bound, false);
}

void Self::motanieVpravoGarderob() {
  if (_bound) Browse(*_bound, true);
}

void Self::ZapuskNuzhnogoMetoda() {
  if (_bound) Buy(*_bound);
}

// Drops presses while the arrows rest and does nothing for an empty list. The rest and the step
// then run side by side, as neither is awaited.
void Self::Browse(Category category, bool forward) {
  if (povtornoenazhatieNaknopkuStrelki) return;
  if (_listed.at(category).names.empty()) return;
  povtornoenazhatieNaknopkuStrelki = true;
  Disactive();
  // Cleared now and set again by StepTo after its wait, so the figure is without a controller in
  // between.
  personag->SetController(nullptr);
  StepTo(category, forward);
}

engine::Routine Self::Disactive() {
  co_await engine::Wait(kArrowRest);
  povtornoenazhatieNaknopkuStrelki = false;
}

engine::Routine Self::StepTo(Category category, bool forward) {
  const auto turn = [this, forward] {
    personag->SetController(
        engine::Library().BuiltIn<engine::Animation>(forward ? kNextAnimation : kPreviousAnimation));
    personag->SetEnabled(true);
  };
  // Faces wait 0.1 s before the turn as well as after it, so their picture changes at 0.2 s and
  // the others' at 0.1 s.
  if (category == kFace) co_await engine::Wait(kStepWait);
  turn();
  co_await engine::Wait(kStepWait);

  // Looked up only after the waits, because a finished download may have rebuilt the list
  // meanwhile. The count is tested again for the same reason.
  Listed& listed = _listed.at(category);
  const int count = static_cast<int>(listed.names.size());
  if (count == 0) co_return;
  // Wraps at both ends: with 3 entries, forward from 2 gives 0 and backward from 0 gives 2. No
  // await separates this from the new price label, so a purchase cannot fall between the two.
  listed.cursor = forward ? (listed.cursor + 1 >= count ? 0 : listed.cursor + 1)
                          : (listed.cursor - 1 < 0 ? count - 1 : listed.cursor - 1);
  ShowAtCursor(category);
}

// Sets the caption in rising order of priority: the entry's name, then the words for a worn entry,
// then the special words for jewellery. The list must not be empty, as the cursor is read with
// `at`.
void Self::ShowAtCursor(Category category) {
  const Row& row = kRows.at(category);
  const Listed& listed = _listed.at(category);
  const int cursor = listed.cursor;
  // Names are the keys of their words, so that the captions speak the reader's language.
  Caption(category).SetKey(listed.names.at(cursor));
  (this->*row.layer)->sprite = Picture(listed.files.at(cursor));
  if (Current(category) == listed.names.at(cursor)) {
    Caption(category).SetKey(row.currentCaption);
    // The first listed piece of jewellery stands for wearing none, so when it is the worn one it
    // is captioned that way.
    if (category == kJewellery && Current(category) == listed.names.at(0)) Caption(category).SetKey(kNoJewellery);
  }
  // Entries already owned hide the buy button, but the label is still written, because Buy reads
  // its price from there.
  PlatnayaKnopka->SetActive(listed.owned.at(cursor) == 0);
  cena->SetText(std::to_string(listed.prices.at(cursor)));
}

// Takes the price from the label's text, and gives up without any change if that is no number. The
// balance may reach exactly 0: with 60 emeralds a price of 60 goes through, while a price of 61
// opens the panel and charges nothing.
void Self::Buy(Category category) {
  Listed& listed = _listed.at(category);
  if (listed.names.empty()) return;
  const std::optional<int> price = engine::TryParseInt(cena->GetText());
  if (!price) return;
  if (Briliant - *price < 0) {
    PanelNehvatkaIzumrudov->SetActive(true);
    return;
  }
  // During a count-up both numbers drop by the price. At 103 on the way to 110, a price of 40
  // leaves 63 on the way to 70, so the 7 emeralds still due are kept.
  Briliant -= *price;
  if (_isCounting) KonechnieIzumrudi -= *price;  // Else the count-up would pay the price back.
  textKoshelekBriliant->SetText(std::to_string(Briliant));
  // Until the server has it, the next pull of the balances must send this one rather than overwrite it.
  engine::Prefs().SetInt(pref::kBalancesUnsent, 1);
  // Comes after the unsent mark is set, so the one Save inside writes out the mark and the new
  // balance together.
  SaveBriliant();
  PlatnayaKnopka->SetActive(false);

  const int cursor = listed.cursor;
  // Updates the listed copy, so that stepping back to this entry shows no buy button and a price
  // of 0.
  listed.owned.at(cursor) = 1;
  listed.prices.at(cursor) = 0;
  Current(category) = listed.names.at(cursor);
  Caption(category).SetKey(kRows.at(category).boughtCaption);
  // Needs Current to be set already. It passes the name rather than the cursor, which counts only
  // listed entries and may point at another one in the record.
  StoreAvailability(Record(category), *kRows.at(category).kind, LVL, Current(category));
}

// Writes the preferences out at once instead of leaving the new balance in memory.
void Self::SaveBriliant() {
  engine::Prefs().SetInt(pref::kEmeralds, Briliant);
  engine::Prefs().Save();
}

// Sets a target and lets one count-up move the balance there. With 100 emeralds, a credit of 10
// aims at 110; a further 5 arriving at 103 aims at 115, not at 108.
void Self::izmenitIzumrudiVezde(int num) {
  if (num < 0) {
    engine::LogWarning("The main-menu wardrobe credits no negative sum of emeralds: {}", num);
    return;
  }
  // A second credit during a count-up adds to where it is going.
  KonechnieIzumrudi = (_isCounting ? KonechnieIzumrudi : Briliant) + num;
  // A running count-up rereads the target at every step, so a second routine is not needed and
  // would double the pace.
  if (!_isCounting) IzmenenieIzumrudov();
}

// Adds one emerald every 0.1 s and stores each new balance. A credit of 50 takes 51 waits, about
// 5.1 s, since the last wait only finds the target reached.
engine::Routine Self::IzmenenieIzumrudov() {
  _isCounting = true;
  while (true) {
    co_await engine::Wait(kCountStep);
    if (Briliant >= KonechnieIzumrudi) break;
    ++Briliant;
    TextKolichestvoIzumrudov->SetText(std::to_string(Briliant));
    PlashkaBriliant();
  }
  // No await lies between the last comparison and this line, so a later credit finds the flag down
  // and starts a new count-up.
  _isCounting = false;
}

engine::Routine Self::OpenShop(bool onKeys) {
  co_await engine::Wait(kShopDelay);
  CanvasZatemnenieShop->SetActive(true);
  // Not awaited: it counts its 0.6 s alongside the rest of this routine, so the dimming lifts
  // about 0.2 s after the shop appears.
  ReleaseShopDimming();
  co_await engine::Wait(kShopDelay);
  for (const auto& animator : {BtnPereitiVmagazin, BtnOtkritKluchiNaPaneli, OknoDlyaIzumrudov, OknoDlyaKluchei}) {
    if (animator) animator->SetEnabled(false);
  }
  scrollRectShop->SetContent(onKeys ? PanelShopKluchi : PanelShopIzumrudi);
  PanelShop->SetActive(true);
  // The shop has its own balance labels, separate from the wallet's, so they are filled at each
  // opening.
  TextKolichestvoIzumrudov->SetText(std::to_string(Briliant));
  TextKolichestvoKeys->SetText(std::to_string(Keys));
  PamelNehvatkaIzumrudov->SetActive(false);
  PanelShopIzumrudi->SetActive(!onKeys);
  PanelShopKluchi->SetActive(onKeys);
}

// Follows the same timing as OpenShop, so the panel goes away while the dimming is up.
engine::Routine Self::ExitShop() {
  co_await engine::Wait(kShopDelay);
  CanvasZatemnenieShop->SetActive(true);
  ReleaseShopDimming();
  co_await engine::Wait(kShopDelay);
  PanelShop->SetActive(false);
  PamelNehvatkaIzumrudov->SetActive(false);
  if (BtnExitShop) BtnExitShop->SetEnabled(false);
}

engine::Routine Self::ReleaseShopDimming() {
  co_await engine::Wait(kShopDimming);
  CanvasZatemnenieShop->SetActive(false);
}

engine::Routine Self::VihodVMainMenu() { return GoToVihod(); }

// The darkening appears after 0.5 s and the scene change begins after 1 s, so the player sees the
// dark before the load.
engine::Routine Self::GoToVihod() {
  co_await engine::Wait(kExitStep);
  Zatemnenie->SetActive(true);
  co_await engine::Wait(kExitStep);
  CleanCache();
}

// Does more than its name says: it also leaves for the home scene. A cache that cannot be cleared
// is only logged, so it does not keep the player on this screen.
void Self::CleanCache() {
  try {
    engine::Library().ClearCache();
  } catch (const std::exception& error) {
    engine::LogWarning("The cache of downloaded bundles was not cleared: {}", error.what());
  }
  engine::Library().LoadScene(scenes::kHome);
}

// Saves to the same path that OpenBundle reads, so a successful download only needs the loading to
// run again. After a failed one the screen stays as it was.
engine::Task<> Self::zagruzkaEmocii() {
  const std::string& name = Catalogue().NameAssetBundle;
  // Checked here because the name goes into the address before BundlePath makes its own check.
  CheckFileName(name);
  const std::string url =
      fmt::format("{}/{}/Emociinpc/Android/{}", engine::Inject<Settings>()->contentUrl, kBundleFolder, name);
  engine::HttpRequest request = engine::HttpRequest::Get(url);
  request.saveTo = BundlePath();
  std::error_code ignored;
  // The error-code overload does not throw, and a folder that already exists is no error.
  std::filesystem::create_directories(request.saveTo.parent_path(), ignored);
  const engine::HttpResponse response = co_await engine::Get<engine::HttpClient>().Send(request);
  if (!response.Succeeded()) {
    engine::LogWarning("The main-menu wardrobe's pictures did not arrive: {}", response.error);
    co_return;
  }
  LoadAssetbundleStart();
}

REGISTER_COMPONENT(IzmenenieRazmeraPlasheMAinMenuGarderob);

void IzmenenieRazmeraPlasheMAinMenuGarderob::KoordinatePlashki::Describe(engine::Schema<KoordinatePlashki>& schema) {
  schema.Field("posX", &KoordinatePlashki::posX);
  schema.Field("posY", &KoordinatePlashki::posY);
  schema.Field("Shirina", &KoordinatePlashki::Shirina);
  schema.Field("Visota", &KoordinatePlashki::Visota);
}

void IzmenenieRazmeraPlasheMAinMenuGarderob::Describe(engine::Schema<IzmenenieRazmeraPlasheMAinMenuGarderob>& schema) {
  using Plaque = IzmenenieRazmeraPlasheMAinMenuGarderob;
  schema.Field("koordinaty", &Plaque::koordinaty);
  schema.Field("plashkaTransform", &Plaque::plashkaTransform).Required();
  schema.Field("garderobMain", &Plaque::garderobMain).Required();
}

// The story number is the index: story 1 takes the second entry. Without an entry the plaque keeps
// the position and size it already has.
void IzmenenieRazmeraPlasheMAinMenuGarderob::OnEnable() {
  const int story = garderobMain->LVL;
  if (story < 0 || story >= std::ssize(koordinaty)) {
    engine::LogWarning("The main-menu wardrobe's plaque has no place for story {}", story);
    return;
  }
  const KoordinatePlashki& place = koordinaty[story];
  plashkaTransform->SetLocalPosition({place.posX, place.posY, 0});
  plashkaTransform->SetSize({place.Shirina, place.Visota});
}

void AddMainMenuWardrobeCommand() {
  engine::Get<engine::DebugConsole>().AddCommand(
      kConsoleWord, "[garderob] download the main-menu wardrobe's pictures and open it", [] {
        // The wardrobe component can be found only once its scene has loaded, so the download
        // starts from the completion callback. If the scene holds no such component, nothing is
        // fetched.
        engine::Library().LoadScene(kSceneName).OnDone([] {
          if (const auto wardrobe = engine::FindComponent<GarderobMainMenu>()) wardrobe->zagruzkaEmocii();
        });
      });
}

}  // namespace game
