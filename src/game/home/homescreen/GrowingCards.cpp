#include "game/home/homescreen/GrowingCards.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

constexpr float kFullGrowth = 0.2f;
constexpr engine::Rect kMiddleOfView{{0.3f, 0}, {0.7f, 1}};
constexpr const char* kCentreTag = "Bg";

engine::Color CardColor(bool isCentred) { return engine::Color().WithAlpha(isCentred ? 1 : 0.5f); }

}  // namespace

REGISTER_COMPONENT(Newimage);
REGISTER_COMPONENT(nimgTest);

void CardGrowth::Describe(engine::Schema<CardGrowth>& schema) {
  schema.Field("newX", &CardGrowth::newX);
  schema.Field("newY", &CardGrowth::newY);
  schema.Field("oldX", &CardGrowth::oldX);
  schema.Field("oldY", &CardGrowth::oldY);
  schema.Field("speedScale", &CardGrowth::speedScale);
  schema.Field("speedUvelichenie", &CardGrowth::speedUvelichenie);
  schema.Field("speedUmenshenie", &CardGrowth::speedUmenshenie);
}

void CardGrowth::Step(engine::Node& card, bool isCentred) {
  const float step = isCentred ? speedUvelichenie : -speedUmenshenie;
  const float growth = isCentred ? kFullGrowth : 0;
  oldX += step;
  oldY += step;
  if (isCentred ? oldX >= newX + growth : oldX <= newX) {
    oldX = newX + growth;
    oldY = newY + growth;
    speedUvelichenie = isCentred ? 0 : speedScale;
    speedUmenshenie = isCentred ? speedScale : 0;
  }
  card.SetScale({oldX, oldY, 0});
  if (isCentred) card.MoveToFront();
}

void Newimage::Describe(engine::Schema<Newimage>& schema) {
  schema.Field("growth", &Newimage::_growth);
  schema.Field("cam", &Newimage::cam).Required();
  schema.Field("sp", &Newimage::sp).Required();
  schema.Field("StartBtn", &Newimage::StartBtn).Required();
  schema.Field("RestartBtn", &Newimage::RestartBtn).Required();
}

void Newimage::OnFrame() {
  const bool isCentred = kMiddleOfView.Contains(cam->WorldToViewport(GetNode().WorldPosition()));
  _growth.Step(GetNode(), isCentred);
  sp->color = CardColor(isCentred);
  StartBtn->SetActive(isCentred);
  RestartBtn->SetActive(isCentred);
}

void nimgTest::Describe(engine::Schema<nimgTest>& schema) {
  schema.Extends<SnapItem>();
  schema.Field("growth", &nimgTest::_growth);
  schema.Field("img", &nimgTest::img).Required();
  schema.Field("insideImg", &nimgTest::insideImg).Required();
  schema.Field("sp", &nimgTest::sp);
}

void nimgTest::OnOverlapBegin(engine::Collider& other) {
  if (other.GetNode().Tag() == kCentreTag) uvelich = true;
}

void nimgTest::OnOverlapEnd(engine::Collider& other) {
  if (other.GetNode().Tag() == kCentreTag) uvelich = false;
}

void nimgTest::OnFrame() {
  _growth.Step(GetNode(), uvelich);
  img->color = CardColor(uvelich);
  insideImg->color = CardColor(uvelich);
  if (sp) sp->sortingOrder = uvelich ? 1 : 0;
}

}  // namespace game
