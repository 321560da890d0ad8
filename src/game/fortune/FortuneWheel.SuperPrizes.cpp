/*
 * Draws, grants, records and announces the wheel's super prizes. The guarantees and won flags come
 * in first, and the slots are shown once the server has answered. When a spin calls for a prize,
 * GetNaryad picks one that is not yet won, starts its grant, moves the guarantees and has
 * RecordAward post the new state. The Award that it returns is what the light effect and the
 * announcing panel work from. Pictures and things load in the background and may arrive late or
 * not at all.
 */
#include "game/fortune/FortuneWheel.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/fortune/FortuneSound.h"
#include "game/fortune/PhpFortune.h"
#include "game/fortune/RestoredSuperPrize.h"
#include "game/wardrobe/data/KupitNaryad.h"

namespace game {

using Self = FortuneWheel;
using wheel::kFirstSlotSector;
using wheel::kSlotCount;

namespace {

/// Hands the asset to `use`, unless the load fails or `owner` has gone by then.
template <class T>
engine::Routine WhenLoaded(engine::Ref<engine::Component> /*owner*/, std::string address,
                           std::function<void(const std::shared_ptr<T>&)> use) {
  // The address is taken by value because the caller's string may be gone before the load ends.
  // After a failed load `use` is not called, so a preview's sprite entry stays null.
  const std::shared_ptr<T> asset = co_await engine::Library().Load<T>(address);
  if (!asset) co_return engine::LogError("AssetReference failed to load.");
  use(asset);
}

}  // namespace

void Self::DescribeSuperPrizes(engine::Schema<Self>& schema) {
  schema.Field("slots", &Self::slots);
  schema.Field("restored", &Self::restored).Required();
  schema.Field("thingPanelPref", &Self::thingPanelPref).Required();
  schema.Field("timeChangeLightEffect", &Self::timeChangeLightEffect);
  schema.Field("garantTextUiLow", &Self::garantTextUiLow).Required();
  schema.Field("garantTextUiHight", &Self::garantTextUiHight).Required();
  schema.Handler("ShowGuaranteeCounter", &Self::ShowGuaranteeCounter);
}

engine::Task<bool> Self::RandomCreateGarantOrGetSpinCount() {
  // The two figures are only a proposal: nothing here stores them, and the slots stay untouched
  // without an answer.
  const auto [first, second] = wheel::ProposeGuarantees(engine::Get<engine::Random>());
  const bool wasAnswered =
      co_await phpScript->CreateAndGetSpinCount({.garantSpinCount = first, .garantSpinCount2 = second});
  if (wasAnswered) std::ranges::for_each(slots, &SuperPrizeSlot::Show);
  co_return wasAnswered;
}

void Self::ShowGuaranteeCounter() const {
  garantTextUiLow->SetText(std::to_string(_garantSpinNumbetCount));
  garantTextUiHight->SetText(std::to_string(_garantSpinNumbetCount + 1));
}

void Self::CreatePreviewPanel() {
  previewSprites.clear();
  for (const SuperPrizeSlot& slot : slots) {
    for (const PrizePreview& preview : slot.previews) {
      // Each preview gets its entry before its load starts, so pictures land in the right place in
      // whatever order they arrive. The index is captured, not a reference, because the vector may
      // move its entries as it grows.
      const size_t position = previewSprites.size();
      previewSprites.emplace_back();
      WhenLoaded<engine::Sprite>(this, preview.picture, [this, position, image = preview.image](const auto& picture) {
        previewSprites.at(position) = image->sprite = picture;
      });
    }
  }
}

void Self::SetInteractablePreviewButton(bool isActive) const {
  for (const SuperPrizeSlot& slot : slots) {
    for (const PrizePreview& preview : slot.previews) preview.button->SetInteractable(isActive);
  }
}

void Self::SetThingNames() {
  // The prizes must be filled in by the first call: one made while they are empty makes no panels,
  // yet still bars later calls.
  if (std::exchange(isSetThings, true)) return;
  for (SuperPrizeSlot& slot : slots) {
    for (const wheel::SuperPrize& prize : slot.prizes) CreateThingPanel(slot, prize);
  }
}

void Self::CreateThingPanel(SuperPrizeSlot& slot, const wheel::SuperPrize& prize) {
  // Panels are appended in the order of the prizes, so one index serves both;
  // ActiveVisualSuperPrize relies on that.
  const NodeRef panel = slot.thingsPanels.emplace_back(engine::Instantiate(thingPanelPref, ruletkaObject));
  panel->SetActive(false);
  const NodeRef background = panel->FindDescendant("Background");
  background->Find("ThingName")->Get<engine::Text>()->SetText(NameOf(prize));
  WhenLoaded<engine::Template>(this, prize.thingsFileName, [background](const auto& thing) {
    engine::Instantiate(thing, background)->SetSiblingIndex(0);
  });
}

std::string Self::NameOf(const wheel::SuperPrize& prize) const {
  return _l10nService->CurrentLang() == Lang::RU ? prize.thingsNameRu : prize.thingsNameEng;
}

// Takes off each slot's previews in turn until the place falls within one. With three previews in
// the first slot, place 4 becomes 1, the second slot's second prize. A preview without a prize
// gives an empty string.
std::string Self::PrizeName(int preview) const {
  for (const SuperPrizeSlot& slot : slots) {
    if (preview < std::ssize(slot.previews))
      return preview < std::ssize(slot.prizes) ? NameOf(slot.prizes[preview]) : "";
    preview -= static_cast<int>(slot.previews.size());
  }
  return "";
}

std::optional<Self::Award> Self::GetNaryad() {
  const auto isGuaranteed = [&](int slot) { return slots[slot].standing.IsGuaranteedAt(_garantSpinNumbetCount); };
  // A guarantee makes a slot due whatever the sector is; otherwise the wheel must have stopped on
  // the slot's own sector.
  const auto isDue = [&](int slot) {
    return isGuaranteed(slot) || (!slots[slot].standing.IsExhausted() && _lastGiftNumber == kFirstSlotSector + slot);
  };
  // The first slot goes first when both are due. The second is only assumed here, so it is tested
  // again below.
  const int slot = isDue(0) ? 0 : 1;
  wheel::Standing& standing = slots[slot].standing;
  const std::vector<int> candidates = standing.Unwon();
  if (!isDue(slot) || candidates.empty()) return {};

  auto& random = engine::Get<engine::Random>();
  const Award award{slot, candidates[random.Int(0, static_cast<int>(candidates.size()))], candidates};
  GetThingsAsync(slots[slot].prizes.at(award.prize).keys);
  standing.currentWins[award.prize] = 1;
  wheel::MoveGuarantees(standing, slots[1 - slot].standing, isGuaranteed(0) || isGuaranteed(1),
                        wheel::DrawGuaranteeStep(random));
  // A guarantee can fall due on another sector, so the sector moves to the slot. RecordAward posts
  // it and must come after.
  _lastGiftNumber = kFirstSlotSector + slot;
  RecordAward(award);
  return award;
}

engine::Task<> Self::GetThingsAsync(PrizeKeys keys) {
  co_await GrantPrizeItems(kupitNaryad, ParsePrizeItems(keys), "Winner in FortuneWheel: GetThingsAsync");
  kupitNaryad->PostDataToServer();
}

engine::Task<> Self::GetThingsForPromoAsync(PrizeKeys keys) {
  engine::LogInfo("{} {} {} {}", keys.naryadkeyValue, keys.naryadkeyAdditionallyValue, keys.makeupValue,
                  keys.accessoriesValue);
  co_await GrantPrizeItems(kupitNaryad, ParsePrizeItems(keys), "Winner in FortuneWheel: GetThingsForPromoAsync");
  kupitNaryad->PostDataToServer();
}

void Self::RecordAward(const Award& award) {
  // The won flags of both slots lie in one row. If numCurrentSlot is 10 and the first slot has 3
  // prizes, the second slot's prize 2 is flag 10 + 3 + 2 = 15.
  const size_t prizesBefore = award.slot == 0 ? 0 : slots[0].prizes.size();
  restored->MarkWon(restored->numCurrentSlot + prizesBefore + award.prize);
  phpScript->PostLastGiftNumberMethod(_lastGiftNumber);
  phpScript->GetSetRestoredSuperPrize(PhpFortune::kSetRecord, restored->restoredString);
  phpScript->UpdateSpinCountMethod(CurrentCounters());
  phpScript->SetRestoreStatisticMethod(restored->restoredString);
}

void Self::ActiveVisualSuperPrize(const Award& award) {
  slots[award.slot].thingsPanels.at(award.prize)->SetActive(true);
  slots[award.slot].Show();
  fortuneSound->PlaySound(FortuneSound::kPrize);
}

void Self::StartLightBlink() {
  StopLightBlink();
  for (int slot = 0; slot < kSlotCount; ++slot) _blinking[slot] = LightsBlinking(slot);
}

void Self::StopLightBlink() { std::ranges::for_each(_blinking, &engine::Routine::Stop); }

engine::Routine Self::LightsBlinking(int slot) {
  // With fewer than two prizes left the light ends by itself. The list is read anew for each pass,
  // so a prize won meanwhile drops out at the next one.
  while (slots[slot].standing.Unwon().size() > 1) {
    for (const int prize : slots[slot].standing.Unwon()) {
      slots[slot].Flash(prize);
      co_await engine::Wait(timeChangeLightEffect);
    }
  }
}

// Runs over the candidates twice, then flashes the winner three times. Candidates 0 and 2 with
// winner 2 give 0, 2, 0, 2, 2, 2, 2, which is 2.1 seconds at the default 0.3. A sole candidate
// gets just the three flashes.
engine::Routine Self::LightEffectSuperPrize(Award award) {
  constexpr int kPasses = 2;
  constexpr int kFlashesOfWinner = 3;
  const bool hadChoice = award.candidates.size() > 1;
  std::vector<int> flashes;
  for (int pass = 0; hadChoice && pass < kPasses; ++pass)
    std::ranges::copy(award.candidates, std::back_inserter(flashes));
  flashes.insert(flashes.end(), kFlashesOfWinner, award.prize);

  for (const int prize : flashes) {
    slots[award.slot].Flash(prize);
    co_await engine::Wait(timeChangeLightEffect);
  }
  if (hadChoice) engine::LogInfo("Конец анимации света");
}

}  // namespace game
