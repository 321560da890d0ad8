/*
 * Adds to the swiping view what is set up once at creation, the captions and the page dots, and
 * keeps a copy of the current index in numLVL. OnCreate takes that copy before a caption is chosen
 * with it, and StopDrag renews it once the base class has settled the index. TestFlows only feeds
 * a swiping view with coloured items.
 */
#include "game/ui/collection/UICollectionView.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/ui/collection/QuadCell.h"

namespace game {
namespace {

/// In thousandths of an em.
constexpr float kCaptionTracking = -13.7f;
constexpr float kDotSize = 17;
constexpr float kSelectedDotSize = 24;

}  // namespace

REGISTER_COMPONENT(UICollectionView);
REGISTER_COMPONENT(TestFlows);

void UICollectionView::Describe(engine::Schema<UICollectionView>& schema) {
  using Self = UICollectionView;
  schema.Extends<SwipedCollection>();
  schema.Field("textMeshGlava", &Self::textMeshGlava);
  schema.Field("textMeshGlavaInPlayMenu", &Self::textMeshGlavaInPlayMenu);
  schema.Field("textMeshInPlayKnigaGlava", &Self::textMeshInPlayKnigaGlava);
  schema.Field("TextInPlayMenuKnigaGlavi", &Self::TextInPlayMenuKnigaGlavi);
  schema.Field("TextInPlayMenuKnigaGlaviEng", &Self::TextInPlayMenuKnigaGlaviEng);
  schema.Field("tochki", &Self::tochki);
  schema.Field("vibranaTochka", &Self::vibranaTochka);
  schema.Field("nevibranaTochka", &Self::nevibranaTochka);
  schema.Field("numTochka", &Self::numTochka);
  schema.Field("oldnumTochka", &Self::oldnumTochka);
}

void UICollectionView::OnCreate() {
  SwipedCollection::OnCreate();
  if (m_layout) numLVL = m_layout->CurrentIndex;
  if (textMeshGlava) SetUpCaptions();
  if (tochki.empty()) return;
  // The unselected dot goes first: both numbers default to 0, and the selected look must then win.
  ShowDot(oldnumTochka, nevibranaTochka, kDotSize);
  ShowDot(numTochka, vibranaTochka, kSelectedDotSize);
}

void UICollectionView::StopDrag() {
  SwipedCollection::StopDrag();
  if (m_layout) numLVL = m_layout->CurrentIndex;
}

void UICollectionView::SetUpCaptions() const {
  // The spacing is set in whole ems: -13.7 thousandths make -0.0137.
  textMeshGlava->letterSpacing = textMeshGlavaInPlayMenu->letterSpacing = kCaptionTracking / 1000;
  textMeshGlavaInPlayMenu->SetText(textMeshGlava->GetText());
  const auto& captions =
      _l10nService->CurrentLang() == Lang::RU ? TextInPlayMenuKnigaGlavi : TextInPlayMenuKnigaGlaviEng;
  // The fraction is cut off, so 2.7 picks caption 2; at() throws if the list has no such entry.
  textMeshInPlayKnigaGlava->SetText(captions.at(static_cast<int>(numLVL)));
}

void UICollectionView::ShowDot(int dot, const std::shared_ptr<engine::Sprite>& picture, float size) const {
  // A number outside the row throws here, before any picture changes.
  tochki.at(dot)->sprite = picture;
  tochki.at(dot)->GetNode().SetSize(engine::Vec2(size));
}

void TestFlows::Describe(engine::Schema<TestFlows>& schema) {
  schema.Field("coverFlow", &TestFlows::m_coverFlow);
  schema.Field("colourData", &TestFlows::m_colourData);
  schema.Field("numberOfCells", &TestFlows::m_numberOfCells);
  schema.Field("groupSizes", &TestFlows::m_groupSizes);
}

void TestFlows::Fill() const {
  // With the defaults of 10 cells in groups of 10, the whole list takes the first colour, if there
  // is one.
  if (m_coverFlow) m_coverFlow->SetData(QuadCell::ColouredItems(m_numberOfCells, m_colourData, m_groupSizes));
}

}  // namespace game
