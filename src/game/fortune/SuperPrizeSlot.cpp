/*
 * Turns the standing of one slot into what the wheel's face shows. Show sets the state of every
 * preview, the question mark and the currency from scratch, so it can run again after any change
 * of the standing.
 */
#include "game/fortune/SuperPrizeSlot.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void PrizePreview::Describe(engine::Schema<PrizePreview>& schema) {
  schema.Field("picture", &PrizePreview::picture).Required().Address();
  schema.Field("image", &PrizePreview::image).Required();
  schema.Field("button", &PrizePreview::button).Required();
  schema.Field("lightEffect", &PrizePreview::lightEffect).Required();
}

void SuperPrizeSlot::Describe(engine::Schema<SuperPrizeSlot>& schema) {
  schema.Field("previews", &SuperPrizeSlot::previews);
  schema.Field("layouts", &SuperPrizeSlot::layouts);
  schema.Field("questionMark", &SuperPrizeSlot::questionMark).Required();
  schema.Field("resource", &SuperPrizeSlot::resource).Required();
}

void SuperPrizeSlot::Show() const {
  constexpr size_t kPreviewsWithGap = 2;
  std::vector<int> unwon = standing.IsExhausted() ? std::vector<int>() : standing.Unwon();
  // The server's list may name more prizes than there are previews; dropping the surplus keeps the
  // indexing below in range and the count right for the layout.
  std::erase_if(unwon, [&](int prize) { return prize >= std::ssize(previews); });

  for (int prize = 0; prize < std::ssize(previews); ++prize) {
    previews[prize].button->GetNode().SetActive(std::ranges::count(unwon, prize) > 0);
  }
  // The row of places depends on how many are left. With prizes 0 and 2 unwon, row 1 puts preview
  // 0 at its place 0 and preview 2 at its place 1.
  if (unwon.size() <= layouts.size()) {
    for (size_t place = 0; place < unwon.size(); ++place) {
      previews[unwon[place]].button->GetNode().SetOffset(layouts[unwon.size() - 1].at(place));
    }
  }
  questionMark->SetActive(unwon.size() == kPreviewsWithGap);
  resource->SetActive(standing.IsExhausted());
}

void SuperPrizeSlot::Flash(int prize) const {
  if (prize < std::ssize(previews)) previews[prize].lightEffect->Replay();
}

}  // namespace game
