/*
 * Shows a rewarded advert within a story and gives what adType calls for: emeralds with a
 * thank-you panel, or the choice that waited for it. Watch leads every attempt through loading,
 * showing and reward, and both kinds of failure end in GiveUp. A choice needs btnReklama set
 * beforehand, as it is used unchecked.
 */
#include "game/economy/reclamaInGame.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/economy/ads/IAdService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/tap/ChoiceVariants.h"

namespace game {

using engine::Prefs;

namespace {
constexpr auto kAfterAdvert = 0.4s;
}

REGISTER_COMPONENT(reclamaInGame);

void reclamaInGame::Describe(engine::Schema<reclamaInGame>& schema) {
  schema.Field("inkScript", &reclamaInGame::inkScript).Required();
}

engine::Task<> reclamaInGame::Watch() {
  if (!co_await _adService->EnsureRewarded()) co_return GiveUp();
  HideOffer();
  if (co_await _adService->ShowRewarded() != AdStatus::Success) co_return GiveUp();
  co_await (adType == AdType::DEFAULT ? HandleDefaultAd() : HandleStoryChoiceAd());
}

engine::Task<> reclamaInGame::HandleDefaultAd() {
  Prefs().SetInt(pref::kBalancesUnsent, 1);
  inkScript->AddBriliant(kAdvertReward);
  Prefs().SetInt(pref::kAdvertWasMissing, 0);
  Prefs().SetInt(pref::kChapterEndAdvert, 1);
  // Saved before the pause, so that only the opening of the panel is left for afterwards.
  Prefs().Save();
  co_await engine::Wait(kAfterAdvert);
  inkScript->OtkritPanelNagraduZaReklamu();
}

engine::Task<> reclamaInGame::HandleStoryChoiceAd() {
  co_await engine::Wait(kAfterAdvert);
  btnReklama->ViborotvetStat();
  Prefs().SetInt(pref::kAdvertWasMissing, 0);
}

// Only a choice has a button to switch on again; the chapter's bonus is simply not paid.
void reclamaInGame::GiveUp() const {
  if (adType == AdType::CHOICE_BUTTON) btnReklama->vkluchitBtn();
}

void reclamaInGame::HideOffer() const {
  if (inkScript->ZapuskImageReklama) inkScript->ZapuskImageReklama->SetActive(false);
}

}  // namespace game
