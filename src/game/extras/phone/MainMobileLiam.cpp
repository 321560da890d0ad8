/*
 * Builds a feed of posts with their replies from numbered story variables, and lets the reader
 * like each entry. ShowLiam goes from the highest post number down, and AddEntry turns each record
 * into a copy of a template, which ShowMessage fills. A tap handled by LikeMessage rewrites the
 * record and puts it back into the story, so the feed shows the change when it is next built.
 * OnDisable removes the entries, and has to run between two calls of ShowLiam, or they would
 * appear twice.
 */
#include "game/extras/phone/MainMobileLiam.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/extras/PanelInk.h"
#include "game/extras/PanelSave.h"
#include "game/extras/phone/PhoneAvatar.h"
#include "game/extras/phone/PhoneRecords.h"
#include "game/extras/phone/ScreenshotFaceGg.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr auto kRebuildAgain = 0.1s;
/// The highest number from `first` on that the story declares, or `first` - 1.
int LastDeclared(const PanelInk& ink, const std::string& prefix, const std::string& suffix = {}) {
  // Counting starts at 0 and stops at the first gap: with 0, 1 and 3 declared the result is 1.
  // With none it is -1, and the callers' downward loops do not run.
  int last = -1;
  while (ink.Exists(Numbered(prefix, last + 1) + suffix)) ++last;
  return last;
}
}  // namespace

REGISTER_COMPONENT(MainMobileLiamMessage);
REGISTER_COMPONENT(MainMobileLiam);

void MainMobileLiamMessage::Describe(engine::Schema<MainMobileLiamMessage>& schema) {
  using Self = MainMobileLiamMessage;
  schema.Field("imageAvatar", &Self::_imageAvatar).Required();
  schema.Field("textName", &Self::_textName).Required();
  schema.Field("textTwit", &Self::_textTwit).Required();
  schema.Field("imageLike", &Self::_imageLike).Required();
  schema.Field("spritesLike", &Self::_spritesLike).Required();
  schema.Field("valueLike", &Self::_valueLike).Required();
  schema.Handler("LikeMessage", &Self::LikeMessage);
}

// The raw record and its variable's name are kept because LikeMessage later rewrites the one and
// stores it under the other. A false result tells AddEntry to remove the copy.
bool MainMobileLiamMessage::ShowMessage(const std::string& variable, const std::string& variableInk,
                                        const std::string& variableLike, engine::Ref<game::MyInk> myInk,
                                        engine::Ref<game::ScreenshotFaceGg> faceGg) {
  _myInk = std::move(myInk);
  ScreenshotFaceGg = std::move(faceGg);
  _variableData = variable;
  _variableInInk = variableInk;
  const auto entry = ParseFeedEntry(variable);
  if (!entry) return false;
  _textName->SetText(WithGreyAsNumber(entry->Author()));
  _textTwit->SetText(entry->Text());
  const PanelInk ink(*_myInk->story);
  _valueLike->SetText(ink.Exists(variableLike) ? ink.Text(variableLike) : std::string());
  // The hero's own face needs both the component and a loaded sprite; otherwise the avatar named
  // in the record is shown, as for anyone else.
  if (entry->IsHero() && ScreenshotFaceGg && ScreenshotFaceGg->SpriteFaceGG) {
    _imageAvatar->sprite = ScreenshotFaceGg->SpriteFaceGG;
  } else {
    ShowAvatar(_imageAvatar, entry->Avatar());
  }
  if (const auto picture = entry->LikePicture()) ShowLike(*picture);
  return true;
}

// The scene has to supply a sprite for each picture number that a record can yield, since at()
// throws on one outside the list.
void MainMobileLiamMessage::ShowLike(int picture) { _imageLike->sprite = _spritesLike.at(picture); }

void MainMobileLiamMessage::LikeMessage() {
  auto entry = ParseFeedEntry(_variableData);
  if (!entry) return;
  // The first tap takes the like state from the record, and later taps carry on from valueLike. An
  // entry that starts unliked is therefore liked after one tap and unliked again after two.
  if (!std::exchange(_responseLike, true)) valueLike = entry->Liked();
  entry->fields[3] = valueLike;
  entry->ToggleLike();
  valueLike = entry->Liked();
  if (const auto picture = entry->LikePicture()) ShowLike(*picture);
  // The new record is kept here for the next tap, then written to the story and passed on by its
  // variable's name to be saved.
  _variableData = entry->Record();
  PanelInk(*_myInk->story).Set(_variableInInk, _variableData);
  KeepInSave(*_myInk, {_variableInInk});
}

void MainMobileLiam::Describe(engine::Schema<MainMobileLiam>& schema) {
  using Self = MainMobileLiam;
  schema.Field("ScreenshotFaceGg", &Self::ScreenshotFaceGg);
  schema.Field("myInk", &Self::_myInk);
  schema.Field("templateLiamMessage", &Self::_templateLiamMessage).Required();
  schema.Field("templateLiamAnswerMessage", &Self::_templateLiamAnswerMessage).Required();
  schema.Field("parentForMessage", &Self::_parentForMessage).Required();
}

MyInk& MainMobileLiam::Story() {
  if (!_myInk) _myInk = MyInk::Find();
  return *_myInk;
}

void MainMobileLiam::ShowLiam() {
  const PanelInk ink(*Story().story);
  for (int post = LastDeclared(ink, std::string(LIAM_TWIT)); post >= 0; --post) CountVariablesAnswer(post);
  // The layout is rebuilt at once, and a second time after kRebuildAgain.
  engine::RebuildLayout(*_parentForMessage);
  RebuildShortly();
}

// A reply's variable is named after its post's, with LIAM_ANSWER and the reply's number added, and
// the like variables follow the same pattern. The post is added first, so its replies come after
// it under the shared parent, highest number first.
void MainMobileLiam::CountVariablesAnswer(int post) {
  const PanelInk ink(*Story().story);
  const std::string postVariable = Numbered(LIAM_TWIT, post);
  AddEntry(_templateLiamMessage, postVariable, Numbered(LIAM_LIKE, post));
  const std::string answer(LIAM_ANSWER);
  for (int reply = LastDeclared(ink, postVariable + answer); reply >= 0; --reply) {
    AddEntry(_templateLiamAnswerMessage, Numbered(postVariable + answer, reply),
             Numbered(Numbered(LIAM_LIKE, post) + answer, reply));
  }
}

void MainMobileLiam::AddEntry(const std::shared_ptr<engine::Template>& entryTemplate, const std::string& variable,
                              const std::string& likeVariable) {
  const std::string record = PanelInk(*Story().story).Text(variable);
  // A variable may be declared but still empty. It is skipped here and not in LastDeclared, so the
  // entries numbered after it are still found.
  if (record.empty()) return;
  const auto copy = engine::Instantiate(entryTemplate, _parentForMessage);
  // A record short of its fields is left out, rather than read past its end.
  if (!copy->Get<MainMobileLiamMessage>()->ShowMessage(record, variable, likeVariable, _myInk, ScreenshotFaceGg)) {
    copy->Destroy();
  }
}

engine::Routine MainMobileLiam::RebuildShortly() {
  co_await engine::Wait(kRebuildAgain);
  engine::RebuildLayout(*_parentForMessage);
}

void MainMobileLiam::OnDisable() { _parentForMessage->DestroyChildren(); }

}  // namespace game
