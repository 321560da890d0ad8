/*
 * Fills the phone's call log with rows made from one story variable, and removes them when the
 * page is disabled. ParseCallLog turns the text into names and times, and each pair gets a copy of
 * the row template whose component writes the two texts. The list of created copies links filling
 * to clearing, and whether it is empty decides if the empty-log node shows.
 */
#include "game/extras/phone/MainMobileWhoCalledEarlier.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/extras/PanelInk.h"
#include "game/extras/phone/PhoneRecords.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(MainPhoneBtnWhoCalled);
REGISTER_COMPONENT(MainMobileWhoCalledEarlier);

void MainPhoneBtnWhoCalled::Describe(engine::Schema<MainPhoneBtnWhoCalled>& schema) {
  schema.Field("nameText", &MainPhoneBtnWhoCalled::_nameText).Required();
  schema.Field("timeText", &MainPhoneBtnWhoCalled::_timeText).Required();
}

void MainPhoneBtnWhoCalled::Data(const std::string& name, const std::string& time) {
  _nameText->SetText(name);
  _timeText->SetText(time);
}

void MainMobileWhoCalledEarlier::Describe(engine::Schema<MainMobileWhoCalledEarlier>& schema) {
  using Self = MainMobileWhoCalledEarlier;
  schema.Field("myInk", &Self::_myInk);
  schema.Field("templateWhoCalled", &Self::_templateWhoCalled).Required();
  schema.Field("parentForWhoCalled", &Self::_parentForWhoCalled).Required();
  schema.Field("emptyLog", &Self::_emptyLog);
}

MyInk& MainMobileWhoCalledEarlier::Story() {
  if (!_myInk) _myInk = MyInk::Find();
  return *_myInk;
}

void MainMobileWhoCalledEarlier::ShowWhoCalled() {
  const PanelInk ink(*Story().story);
  // A row short of its "-" is left out, rather than read past its end.
  for (const CalledEarlier& row : ParseCallLog(ink.Text(WHO_CALLED))) {
    _whoCalled = engine::Instantiate(_templateWhoCalled, _parentForWhoCalled);
    _whoCalled->Get<MainPhoneBtnWhoCalled>()->Data(row.name, row.time);
    AllCreatedCopies.push_back(_whoCalled);
  }
  // Decided after the loop and from the rows really made, so a log whose records were all left out
  // counts as empty too.
  if (_emptyLog) _emptyLog->SetActive(AllCreatedCopies.empty());
}

void MainMobileWhoCalledEarlier::OnDisable() {
  for (const auto& copy : AllCreatedCopies) {
    // The reference is tested in case the row's node has gone already.
    if (copy) copy->Destroy();
  }
  // Without this the next fill would append to references of destroyed rows, and the empty-log
  // node would stay hidden for a log without rows.
  AllCreatedCopies.clear();
  _whoCalled = nullptr;
}

}  // namespace game
