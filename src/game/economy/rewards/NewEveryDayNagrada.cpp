/*
 * Shows the daily reward panel and claims its reward. LoadTemplate fetches the panel, Open gives
 * it the day and the table's number and makes a copy, and ShowPanelEveryDayNagrada fills in the
 * texts. TakeAndExit then asks the server for the reward: a granted claim animates the balances,
 * reads them again and closes the panel, while a refusal keeps it open with a message and lets the
 * player either try again or dismiss it. Both ways out go through Close, which calls _onDone
 * before the panel is destroyed.
 */
#include "game/economy/rewards/NewEveryDayNagrada.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/LastMethod.h"
#include "game/core/Panels.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/core/SceneNames.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/economy/PhpNewEveryDayNagrada.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/account/PhpOnStart.h"
#include "game/server/ServerTrouble.h"

namespace game {

using Self = NewEveryDayNagrada;

namespace {

constexpr auto kCountingTime = 1.5s;
constexpr auto kClosingTime = 0.5s;
constexpr int kFirstDay = 1;

/// Pulls the balances again, after the check for a blocked account in the scenes that have one.
void RecheckAccount() {
  // The bar is copied out of the shared object, because the stored function may run after this one
  // has returned.
  const auto& shared = engine::Get<NameSpaceMain>();
  const auto bar = shared.newBuyInShopResources;
  engine::Get<LastMethod>().SetlastMethod([bar] { bar->GetBrillianti(); });
  bar->isOnStart = true;
  if (shared.phpOnStart) {
    shared.phpOnStart->ProverkaBlockAccount();
  } else {
    bar->GetBrillianti();
  }
}

// Leaves the panel alone on the story page, where there is no menu or no such panel, and while the
// sign-in mark is missing.
void HideEntryPanel() {
  const auto panels = engine::Get<NameSpaceMain>().newAllObjectInMainMenu;
  if (!panels || !panels->PanelVhod || scenes::IsActive(scenes::kStoryPage)) return;
  if (engine::Prefs().HasKey(pref::kSignInMark)) panels->PanelVhod->SetActive(false);
}

}  // namespace

REGISTER_COMPONENT(NewEveryDayNagrada);

void ListWhatDay::Describe(engine::Schema<ListWhatDay>& schema) { schema.Field("whatDay", &ListWhatDay::whatDay); }

void ListNagrada::Describe(engine::Schema<ListNagrada>& schema) {
  schema.Field("listWhatDay", &ListNagrada::listWhatDay);
  schema.Field("NagradaEmeralds", &ListNagrada::NagradaEmeralds);
  schema.Field("NagradaKeys", &ListNagrada::NagradaKeys);
}

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("day", &Self::day);
  schema.Field("numNagrada", &Self::numNagrada);
  schema.Field("listNagradas", &Self::listNagradas).Required();
  schema.Field("hide", &Self::_hide).Required();
  schema.Field("btnGetNagrada", &Self::btnGetNagrada).Required();
  schema.Field("btnCloseNagrada", &Self::btnCloseNagrada).Required();
  schema.Field("TextNazvaniePlashki", &Self::TextNazvaniePlashki).Required();
  schema.Field("TextPoluchiteNagraduZa", &Self::TextPoluchiteNagraduZa).Required();
  schema.Field("TextDenVhoda", &Self::TextDenVhoda).Required();
  schema.Field("TextHowDay", &Self::TextHowDay).Required();
  schema.Field("LanguageTextNamePlshka", &Self::LanguageTextNamePlshka).Required();
  schema.Field("LanguageTextPoluchiteNagraduZa", &Self::LanguageTextPoluchiteNagraduZa).Required();
  schema.Field("LanguageTextDenVhoda", &Self::LanguageTextDenVhoda).Required();
  schema.Field("TextWhatDay", &Self::TextWhatDay);
  schema.Field("TextNagradaEmeralds", &Self::TextNagradaEmeralds);
  schema.Field("TextNagradaKeys", &Self::TextNagradaKeys);
  schema.Field("todayMarks", &Self::_todayMarks);
  schema.Field("pastMarks", &Self::_pastMarks);
  schema.Field("outside", &Self::_outside).Required();
  schema.Handler("ExitNagrada", &Self::ExitNagrada);
  schema.Handler("CloseNagrada", &Self::CloseNagrada);
  schema.Handler("Dismiss", &Self::Dismiss);
}

// The load is handed to the asset holder before it is awaited, so the holder has it even while it
// is in progress. A failure is logged and yields null, which must not be passed on to Open.
engine::Task<Self::TemplatePtr> Self::LoadTemplate(std::string address) {
  const auto load = engine::Library().Load<engine::Template>(address);
  RemoteAssetHolder::Find()->everyDayNagradaAddress = load;
  const TemplatePtr original = co_await load;
  if (!original) engine::LogError("The daily reward panel failed to load: {}", load.Error());
  co_return original;
}

engine::Ref<Self> Self::Open(const TemplatePtr& original, std::string day, std::string numNagrada) {
  // The values are written into the template itself, so the copy made below has them from its
  // first moment. They stay in the template until the next Open overwrites them.
  const auto prepared = original->Root().Get<Self>();
  // Checked here, because a panel that fails while it is made would stay on the screen half drawn.
  if (static_cast<size_t>(engine::ParseInt(numNagrada)) >= prepared->listNagradas.size()) {
    throw std::out_of_range("the daily reward panel has no table " + numNagrada);
  }
  prepared->day = std::move(day);
  prepared->numNagrada = std::move(numNagrada);
  return engine::Instantiate(original)->Get<Self>();
}

void Self::ShowPanelEveryDayNagrada() {
  // Closing by a tap outside is held back until a claim has been refused.
  _outside->SetInteractable(false);
  TextHowDay->SetText(day);
  TextNazvaniePlashki->SetText(_l10n->Pick(LanguageTextNamePlshka));
  TextPoluchiteNagraduZa->SetText(_l10n->Pick(LanguageTextPoluchiteNagraduZa));
  TextDenVhoda->SetText(_l10n->Pick(LanguageTextDenVhoda));
  // The games screen opens the table also while the day is unknown: then the line of the day, which holds the words
  // and the number, does not show.
  TextDenVhoda->GetNode().Parent()->SetActive(!day.empty());
  engine::LogInfo("numNagrada: {}", numNagrada);
  ShowTable(listNagradas.at(engine::ParseInt(numNagrada)));
}

// Cells are numbered by day from 1, and entry 0 of each list is passed over. With day "3", cells 1
// and 2 are marked as past and cell 3 as today. An empty or unreadable day counts as 0, which
// marks no cell at all. The number of day labels sets the length of the loop, so every other list
// must be at least as long, or at() throws.
void Self::ShowTable(const ListNagrada& table) {
  const int today = engine::TryParseInt(day).value_or(0);
  for (int cell = kFirstDay; cell < std::ssize(TextWhatDay); ++cell) {
    TextWhatDay[cell]->SetText(_l10n->Pick(table.listWhatDay.at(cell).whatDay));
    TextNagradaEmeralds.at(cell)->SetText(table.NagradaEmeralds.at(cell));
    // The first day has no label for keys, so its entry in that list is never touched.
    if (cell != kFirstDay) TextNagradaKeys.at(cell)->SetText(table.NagradaKeys.at(cell));
    _todayMarks.at(cell)->SetActive(cell == today);
    _pastMarks.at(cell)->SetActive(cell < today);
  }
}

engine::Routine Self::TakeAndExit() {
  const auto& shared = engine::Get<NameSpaceMain>();
  // Hidden before the request goes out, so that the reward cannot be claimed twice while the
  // answer is awaited. A refusal brings the button back.
  btnGetNagrada->SetActive(false);
  const DailyRewardClaim claim = co_await shared.phpNewEveryDayNagrada->ClaimDailyRewardAsync();
  if (!claim.claimed) {
    btnGetNagrada->SetActive(true);
    co_return ShowRefusal();
  }

  if (claim.emeralds > 0) shared.newBuyInShopResources->UpdateBrilliantsWithAnimation(claim.emeralds);
  if (claim.keys > 0) shared.newBuyInShopResources->UpdateKeysWithAnimation(claim.keys);
  // Gives the counting animations time to play before the balances are read from the server again.
  co_await engine::Wait(kCountingTime);
  RecheckAccount();
  Close();
}

// Names the latest known server trouble, or a general lack of answer when there is none, and adds
// that the reward waits. It also opens the two ways of closing without a claim.
void Self::ShowRefusal() {
  _wasRefused = true;
  const std::optional<TroubleKeys> told = engine::Get<ServerTroubles>().LatestKeys();
  TextPoluchiteNagraduZa->SetText(fmt::format("{}. {}", _l10n->Message(told ? told->title : "DailyRewardNoAnswer"),
                                              _l10n->Message("DailyRewardWaits")));
  btnCloseNagrada->SetActive(true);
  _outside->SetInteractable(true);
}

// After a refusal this closes without another claim; before one it does the same as ExitNagrada.
void Self::CloseNagrada() {
  if (_wasRefused) return Dismiss();
  ExitNagrada();
}

void Self::Dismiss() {
  // The reward stays unclaimed on the server, which offers it again at the next start.
  if (_wasRefused && !_closing.IsRunning()) _closing = Close();
}

// The wait covers the hiding animation, so the panel is destroyed only after it has played.
engine::Routine Self::Close() {
  Animate(&GetNode(), _hide);
  co_await engine::Wait(kClosingTime);
  HideEntryPanel();
  // The callback is taken out before it runs, so it cannot be called a second time, and it runs
  // while the panel still exists.
  if (const auto onDone = std::exchange(_onDone, {})) onDone();
  GetNode().Destroy();
}

}  // namespace game
