/*
 * Snaps a row of cards to the middle of a scroll view and enlarges the card that stands there.
 * Opening must come first: it gives each card its value on the scrollbar, and the later steps loop
 * over those values. After a release, each frame eases the bar toward the nearest card and all
 * sizes toward their goals, until it arrives or the next press. `_whatElementFirst` starts as the
 * authored index and then follows the centred card, so closing and reopening return to that card.
 */
#include "game/ui/widgets/NewScrollSwipe.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

/// Easing alone would never quite arrive.
constexpr float kArrivalDistance = 1e-5f;

// Covers `share` of the remaining distance, so repeated calls slow down toward the goal; a share
// of 1 sets it at once. A card without this picture is skipped.
void EaseSize(const engine::Ref<engine::Image>& image, engine::Vec2 goal, float share) {
  if (image) image->GetNode().SetSize(engine::Lerp(image->GetNode().Size(), goal, share));
}

}  // namespace

REGISTER_COMPONENT(MainPhoneBtnGuid);
REGISTER_COMPONENT(NewScrollSwipe);

void MainPhoneBtnGuid::Describe(engine::Schema<MainPhoneBtnGuid>& schema) {
  schema.Field("ForSprite", &MainPhoneBtnGuid::ForSprite).Required();
  schema.Field("ForSpriteLoaded", &MainPhoneBtnGuid::ForSpriteLoaded);
}

void NewScrollSwipe::Describe(engine::Schema<NewScrollSwipe>& schema) {
  schema.Field("whatElementFirst", &NewScrollSwipe::_whatElementFirst);
  schema.Field("ParentForContent", &NewScrollSwipe::ParentForContent);
  schema.Field("objects", &NewScrollSwipe::objects);
  schema.Field("descriptions", &NewScrollSwipe::_descriptions);
  schema.Field("ScrollBar", &NewScrollSwipe::ScrollBar).Required();
  schema.Field("descriptionText", &NewScrollSwipe::_descriptionText);
  schema.Field("speedResize", &NewScrollSwipe::_speedResize);
  schema.Field("upSize", &NewScrollSwipe::_upSize).Required();
  schema.Field("standartSize", &NewScrollSwipe::_standartSize).Required();
  schema.Handler("OpenNewScrollSwipe", &NewScrollSwipe::OpenNewScrollSwipe);
  schema.Handler("ShowDescription", &NewScrollSwipe::ShowDescription);
}

void NewScrollSwipe::OpenNewScrollSwipe() {
  engine::LogInfo("OpenNewScrollSwipe{}", objects.size());
  // Loaded pictures are measured only at the first opening, because later on one of them may still
  // have its enlarged size.
  const bool isFirstOpening = Coordinates.empty();
  Coordinates.clear();
  if (objects.empty()) return;
  // The padding changes the width of the row, so it has to be settled before the scrollbar is set
  // below.
  CentreTheEnds();

  // Five cards get a step of 0.25, values 0, 0.25, 0.5, 0.75 and 1, and a half step of 0.125. A
  // single card takes a step of 1, which avoids a division by zero, and stands at 0.
  const float step = objects.size() > 1 ? 1 / static_cast<float>(objects.size() - 1) : 1;
  halfStep = step / 2;
  for (int index = 0; index < std::ssize(objects); ++index) {
    Coordinates.push_back(step * static_cast<float>(index));
    const auto& picture = objects[index]->Get<MainPhoneBtnGuid>()->ForSpriteLoaded;
    if (picture && isFirstOpening) _standartSizeInside = picture->GetNode().Size();
  }
  // The inner picture grows in the same ratio as its card: if 100 becomes 150, 80 becomes 120.
  _upSizeInside = _standartSizeInside * _upSize / _standartSize;

  const float first = Coordinates.at(_whatElementFirst);
  for (int index = 0; index < std::ssize(objects); ++index) Resize(index, index == _whatElementFirst, 1);
  ScrollBar->SetValue(0);
  ScrollBar->SetValue(first);
  ShowDescription(_whatElementFirst);
}

// A card's value on the scrollbar is its share of the row, so that the first card stands in the middle of the view at
// one end and the last at the other. The row keeps room for that beside its ends however wide its view is, as a row
// that spans a tablet's screen is.
void NewScrollSwipe::CentreTheEnds() const {
  const auto view = GetNode().Get<engine::ScrollView>();
  const engine::Ref<engine::Node> content = objects.front()->Parent();
  const auto row = content ? content->Get<engine::RowLayout>() : nullptr;
  if (!view || !row) return;
  const float width = view->Viewport().Size().x;
  // In a view 1000 wide, a card of 300 needs 350 beside it to stand in the middle. A card wider
  // than the view gets no padding, not a negative one.
  const auto room = [width](const engine::Node& card) { return std::max(0.f, (width - card.Size().x) / 2); };
  row->SetPaddingOn(0, room(*objects.front()), room(*objects.back()));
  engine::RebuildLayout(*content);
}

void NewScrollSwipe::ShowDescription(int index) {
  indexNow = index;
  if (!_descriptionText) return;
  // With a label set, there must be a description for each card; `at` throws for an index beyond
  // the list.
  _descriptionText->SetText(_descriptions.at(index));
  engine::RebuildLayout(_descriptionText->GetNode());
}

void NewScrollSwipe::OnFrame() {
  const auto& input = engine::Get<engine::Input>();
  if (input.WasReleased()) _isMove = true;
  // Checked after the release, so that a press in the same frame wins and the bar does not pull
  // against the finger.
  if (input.WasPressed()) _isMove = false;
  if (_isMove) Align();
}

void NewScrollSwipe::OnDisable() {
  _isMove = false;
  // Finishes an interrupted snap at once. Before the first opening there are no values, and the
  // bar is left alone.
  if (ScrollBar && _whatElementFirst < std::ssize(Coordinates)) ScrollBar->SetValue(Coordinates.at(_whatElementFirst));
}

void NewScrollSwipe::Align() {
  const float share = _speedResize * engine::DeltaTime();
  for (int index = 0; index < std::ssize(Coordinates); ++index) {
    // With five cards, a bar at 0.3 is 0.05 away from card 1 at 0.25, within the half step of
    // 0.125, so that card is current and the others shrink.
    const bool isCurrent = std::abs(ScrollBar->Value() - Coordinates[index]) < halfStep;
    if (isCurrent) EaseToward(index, share);
    Resize(index, isCurrent, share);
  }
  // A card that was flung to the very end arrives at once, before it has had the time to grow.
  if (_isMove) return;
  // Easing ends with the arrival, so the sizes are set to their goals here; otherwise they would
  // stay partway.
  for (int index = 0; index < std::ssize(Coordinates); ++index) Resize(index, index == _whatElementFirst, 1);
}

void NewScrollSwipe::EaseToward(int index, float share) {
  const float goal = Coordinates[index];
  // From 0.3 toward 0.25, a share of 0.1 gives 0.295. Once the rest is no more than
  // `kArrivalDistance`, the bar takes the exact goal and `_isMove` ends the alignment.
  const float value = engine::Lerp(ScrollBar->Value(), goal, share);
  _isMove = std::abs(value - goal) > kArrivalDistance;
  ScrollBar->SetValue(_isMove ? value : goal);
  _whatElementFirst = index;
  ShowDescription(index);
}

void NewScrollSwipe::Resize(int index, bool isCentred, float share) const {
  const MainPhoneBtnGuid& card = *objects.at(index)->Get<MainPhoneBtnGuid>();
  EaseSize(card.ForSprite, isCentred ? _upSize : _standartSize, share);
  EaseSize(card.ForSpriteLoaded, isCentred ? _upSizeInside : _standartSizeInside, share);
}

}  // namespace game
