/*
 * Fills and animates the wardrobe's two stat panels: the list of all stats, and the description of
 * one. Both are filled afresh from the script's variables when they open, so nothing is cached
 * between visits. Showing and hiding run as coroutines that lock the buttons involved until the
 * animation has ended. The list, its icons and the buttons are matched by position alone, so their
 * orders must agree.
 */
#include "game/stats/StatsInWardrobe.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stats/ScriptForStatsorMoney.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {

// Added to a stat's variable, these name the variables with its texts.
constexpr auto NAME_STAT = "_name";
constexpr auto DESCRIPTION = "_description";

}  // namespace

REGISTER_COMPONENT(WardrobeBtnStat);
REGISTER_COMPONENT(StatsInWardrobe);

void WardrobeBtnStat::Describe(engine::Schema<WardrobeBtnStat>& schema) {
  schema.Field("textStatValue", &WardrobeBtnStat::_textStatValue).Required();
  schema.Field("textStatName", &WardrobeBtnStat::_textStatName).Required();
  schema.Field("imageStat", &WardrobeBtnStat::_imageStat).Required();
}

void WardrobeBtnStat::Init(std::shared_ptr<engine::Sprite> spriteStat, std::string valueStat, std::string nameStat) {
  _textStatValue->SetText(std::move(valueStat));
  _imageStat->sprite = std::move(spriteStat);
  _textStatName->SetText(std::move(nameStat));
}

void StatsInWardrobe::Describe(engine::Schema<StatsInWardrobe>& schema) {
  using Self = StatsInWardrobe;
  schema.Field("MyInk", &Self::MyInk).Required();
  schema.Field("ListBtnStats", &Self::ListBtnStats).Required();
  schema.Field("panelWithStats", &Self::_panelWithStats).Required();
  schema.Field("panelDescription", &Self::_panelDescription).Required();
  schema.Field("textNameDescriptionStat", &Self::_textNameDescriptionStat).Required();
  schema.Field("textDescriptionStat", &Self::_textDescriptionStat).Required();
  schema.Field("textCountDescriptionStat", &Self::_textCountDescriptionStat).Required();
  schema.Field("icoDescriptionStat", &Self::_icoDescriptionStat).Required();
  schema.Field("btnOpenStats", &Self::_btnOpenStats).Required();
  schema.Field("btnClosePanelWithStats", &Self::_btnClosePanelWithStats).Required();
  schema.Field("btnClosePanelDescription", &Self::_btnClosePanelDescription).Required();
  schema.Field("showPanel", &Self::_showPanel).Required();
  schema.Field("hidePanel", &Self::_hidePanel).Required();
  schema.Handler("OpenPanelWithStats", &Self::OpenPanelWithStats);
  schema.Handler("OpenPanelDescriptionStats", &Self::OpenPanelDescriptionStats);
  schema.Handler("ClosePanelWithStats", &Self::ClosePanelWithStats);
  schema.Handler("ClosePanelDescriptionStats", &Self::ClosePanelDescriptionStats);
}

void StatsInWardrobe::OpenPanelWithStats() {
  // One stat takes up to three script variables: for a stat `luck` the value is read from `luck`,
  // the name from `luck_name` and the description from `luck_description`.
  const InkVariables vars = MyInk->Vars();
  for (size_t position = 0; position < StatList().size(); ++position) {
    const std::string& stat = StatList()[position];
    // The scene must hold at least as many buttons as the story has stats, since at() throws past
    // the last one. Spare buttons are not touched here.
    ListBtnStats.at(position)->Init(IconAt(position), vars.Text(stat), vars.Text(stat + NAME_STAT));
  }
  // Stays locked while the list is up; ClosePanelWithStats frees it after the hide animation, and
  // OnDisable frees it at once.
  _btnOpenStats->SetInteractable(false);
  WaitShowPanels(_panelWithStats, _btnClosePanelWithStats);
}

void StatsInWardrobe::OpenPanelDescriptionStats(int position) {
  const InkVariables vars = MyInk->Vars();
  const std::string& stat = StatList().at(position);
  _textDescriptionStat->SetText(vars.Text(stat + DESCRIPTION));
  _textNameDescriptionStat->SetText(vars.Text(stat + NAME_STAT));
  _textCountDescriptionStat->SetText(vars.Text(stat));
  _icoDescriptionStat->sprite = IconAt(position);
  WaitShowPanels(_panelDescription, _btnClosePanelDescription);
}

void StatsInWardrobe::ClosePanelWithStats() { WaitHidePanels(_panelWithStats, _btnClosePanelWithStats, _btnOpenStats); }

// The list panel stays active during the description, so the button freed at the end is the one
// that closes the list, not the one that opens it.
void StatsInWardrobe::ClosePanelDescriptionStats() {
  WaitHidePanels(_panelDescription, _btnClosePanelDescription, _btnClosePanelWithStats);
}

// The wardrobe may close in mid-animation, and must not open again with a panel up and its buttons locked.
void StatsInWardrobe::OnDisable() {
  _panelWithStats->SetActive(false);
  _panelDescription->SetActive(false);
  _btnOpenStats->SetInteractable(true);
}

const std::vector<std::string>& StatsInWardrobe::StatList() const { return MyInk->Level().kakoyAllStatbrat; }

// Takes the stat's position in the story's list, not an icon number, so `spriteStats` must follow
// the order of `StatList()`. A position past its end throws.
std::shared_ptr<engine::Sprite> StatsInWardrobe::IconAt(size_t position) const {
  return MyInk->Zeni->Get<ScriptForStatsorMoney>()->spriteStats.at(position);
}

// The panel is switched on before its animation, or nothing would be seen of it. Its close button
// is locked until the animation ends, so that a hide cannot start in the middle of a show. The
// refs are taken by value, so the coroutine keeps its own copies across the wait.
engine::Routine StatsInWardrobe::WaitShowPanels(NodeRef panel, ButtonRef closeButton) {
  closeButton->SetInteractable(false);
  panel->SetActive(true);
  co_await panel->Get<engine::Animator>()->PlayAndWait(_showPanel);
  closeButton->SetInteractable(true);
}

// Mirrors WaitShowPanels: the panel goes off only after its animation, and `freedButton` is
// released last, when the panel is gone. The close button stays locked, and the next show unlocks
// it.
engine::Routine StatsInWardrobe::WaitHidePanels(NodeRef panel, ButtonRef closeButton, ButtonRef freedButton) {
  closeButton->SetInteractable(false);
  co_await panel->Get<engine::Animator>()->PlayAndWait(_hidePanel);
  panel->SetActive(false);
  freedButton->SetInteractable(true);
}

}  // namespace game
