/*
 * Builds the contact list from the story's variables and, on a tap, shows one conversation in a
 * sliding panel. A contact's position in the list of names is its id, and that number picks its
 * name, record and avatar. One busy flag guards the panel: opening holds it until the slide in
 * ends, closing until the bubbles are gone. Disabling the page throws the contacts and bubbles
 * away, to be built again by the next fill.
 */
#include "game/extras/phone/MainMobileSms.h"

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/extras/PanelInk.h"
#include "game/extras/phone/PhoneAvatar.h"
#include "game/extras/phone/PhoneRecords.h"
#include "game/extras/phone/PhoneSlide.h"
#include "game/extras/phone/PhoneSms.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr auto kBeforeSlideIn = 1s;
constexpr auto kAfterSlideOut = 2s;
}  // namespace

REGISTER_COMPONENT(MainMobileSms);

void MainMobileSms::Describe(engine::Schema<MainMobileSms>& schema) {
  using Self = MainMobileSms;
  schema.Field("myInk", &Self::_myInk);
  schema.Field("templateContacts", &Self::_templateContacts).Required();
  schema.Field("parentForContacts", &Self::_parentForContacts).Required();
  schema.Field("panelSmsWithNpc", &Self::_panelSmsWithNpc).Required();
  schema.Field("templateSms", &Self::_templateSms).Required();
  schema.Field("parentSmsWithNpc", &Self::_parentSmsWithNpc).Required();
  schema.Field("hidePanelAnimator", &Self::_hidePanelAnimator).Required();
  schema.Field("showPanelAnimator", &Self::_showPanelAnimator).Required();
  schema.Field("nameNpc", &Self::_nameNpc).Required();
  schema.Handler("CloseSms", &Self::CloseSms);
  schema.Handler("ShowOldMessages", &Self::ShowOldMessages);
}

MyInk& MainMobileSms::Story() {
  if (!_myInk) _myInk = MyInk::Find();
  return *_myInk;
}

void MainMobileSms::ShowContacts() {
  const PanelInk ink(*Story().story);
  // The names are joined by "-", so "A-B-C" gives the ids 0, 1 and 2. A dash inside a name would
  // shift the ids after it.
  const std::vector<std::string> names = engine::Split(ink.Text(NAMES), "-");
  for (int id = 0; id < std::ssize(names); ++id) {
    // Names are kept for contacts without a record too, so that Names stays aligned with the ids:
    // when id 1 gets no button, Names[2] is still the third name.
    Names.push_back(names[id]);
    const std::string record = Numbered(DATA, id);
    if (!ink.Exists(record) || ink.Text(record).empty()) continue;
    const auto button = engine::Instantiate(_templateContacts, _parentForContacts);
    // The id is captured by value, because the loop variable is gone by the time of the tap.
    button->GetInTree<engine::Button>()->onClick.Add(*this, [this, id] { ShowSmsWithNpc(id); });
    CreateBtnView(button, names[id], id);
  }
}

void MainMobileSms::CreateBtnView(const engine::Ref<engine::Node>& button, const std::string& name, int id) {
  if (auto label = button->GetInTree<engine::Text>()) label->SetText(name);
  const auto images = button->GetAllInTree<engine::Image>();
  // The last image found in the tree takes the avatar, so an image placed after it in the template
  // would get the picture instead. The load is not waited for.
  if (!images.empty()) ShowAvatar(images.back(), Numbered(AVATAR, id));
}

engine::Routine MainMobileSms::ShowSmsWithNpc(int id) {
  // The flag goes up before the first wait, so a tap that arrives during the slide finds it set
  // and is dropped, not queued.
  if (_isBusy) co_return;
  _isBusy = true;
  _nameNpc->SetText(Names.at(id));
  const PanelInk ink(*Story().story);
  for (const ChatEntry& entry : ParseConversation(ink.Text(Numbered(DATA, id)))) {
    const auto bubble = engine::Instantiate(_templateSms, _parentSmsWithNpc);
    bubble->Get<PhoneSmsMessage>()->Show(entry.fromHero, entry.text);
  }
  _panelSmsWithNpc->SetActive(true);
  // Runs once the bubbles are filled and the panel is active, so the layout is settled before the
  // slide begins.
  engine::RebuildLayout(*_parentSmsWithNpc);
  co_await engine::Wait(kBeforeSlideIn);
  co_await Slide(*_panelSmsWithNpc->Get<engine::Animator>(), _showPanelAnimator, SPEED_SHOW_PHONE_SMS);
  _isBusy = false;
}

void MainMobileSms::CloseSms() {
  // A tap during a slide, or with no panel up, is ignored, so one opening gets one HideSms.
  if (_isBusy || !_panelSmsWithNpc->IsActive()) return;
  HideSms();
}

engine::Routine MainMobileSms::HideSms() {
  _isBusy = true;
  co_await Slide(*_panelSmsWithNpc->Get<engine::Animator>(), _hidePanelAnimator, SPEED_HIDE_PHONE_SMS);
  co_await engine::Wait(kAfterSlideOut);
  // The bubbles go only after the slide out and two more seconds, so they do not vanish while the
  // panel is still in view.
  _parentSmsWithNpc->DestroyChildren();
  _panelSmsWithNpc->Get<engine::Animator>()->SetController(nullptr);
  _panelSmsWithNpc->SetActive(false);
  _isBusy = false;
}

// Leaves the page empty for the next Fill. ShowContacts appends, so old entries left in Names
// would push the new ones off their ids. The flag is lowered here because a slide that is cut
// short never gets to do it.
void MainMobileSms::OnDisable() {
  Names.clear();
  _parentForContacts->DestroyChildren();
  _parentSmsWithNpc->DestroyChildren();
  _panelSmsWithNpc->SetActive(false);
  _isBusy = false;
}

}  // namespace game
