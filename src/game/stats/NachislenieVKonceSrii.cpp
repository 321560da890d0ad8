/*
 * Animates one stat's plate at the end of a chapter. OnEnable() reads the total from the script
 * and the gain from the plate's own text, then starts a routine that counts the gain up and
 * afterwards sets the total counting. The routines share the counters as fields, and up to two of
 * them advance the total at once.
 */
#include "game/stats/NachislenieVKonceSrii.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {

constexpr auto kTotalStepTime = 0.4s;
/// This story's end screen takes longer to come in.
constexpr int kStoryWithLateCount = 9;
constexpr auto kLateCountDelay = 3.5s;

// Moves one unit and stops at the target: 2 toward 5 adds 1 - 0 and gives 3, 5 toward 2 adds 0 - 1
// and gives 4, and equal values add 0.
void StepToward(int& count, int target) { count += (count < target) - (count > target); }

}  // namespace

REGISTER_COMPONENT(NachislenieVKonceSrii);
REGISTER_COMPONENT(StartEndGistoryStats);

void NachislenieVKonceSrii::Describe(engine::Schema<NachislenieVKonceSrii>& schema) {
  using Self = NachislenieVKonceSrii;
  schema.Field("inkScript", &Self::inkScript).Required();
  schema.Field("CherezSkolkoVkluchat", &Self::CherezSkolkoVkluchat);
  schema.Field("textStatovZaSeriu", &Self::textStatovZaSeriu).Required();
  schema.Field("kolVoZaSeriu", &Self::kolVoZaSeriu);
  schema.Field("textVsegoStatov", &Self::textVsegoStatov).Required();
  schema.Field("NazvanieStataVsego", &Self::NazvanieStataVsego).Required();
  schema.Field("nazvanieStataRu", &Self::nazvanieStataRu).Required();
  schema.Field("nazvanieStataEng", &Self::nazvanieStataEng).Required();
}

void NachislenieVKonceSrii::OnEnable() {
  KolvoVsego = inkScript->Vars().Int(NazvanieStataVsego);
  // Must be read before the routine starts, since ShowGain() overwrites this same text with the
  // running count.
  statsZaSeriu = engine::ParseInt(textStatovZaSeriu->GetText());
  // The count starts from the total before the chapter: with a total of 12 and a gain of 3 it
  // begins at 9. A negative gain makes it begin above the total and count down.
  raznica = KolvoVsego - statsZaSeriu;
  ShowTotal();
  zapuskDobavleniyaStatovZaSeriu();
}

engine::Routine NachislenieVKonceSrii::zapuskDobavleniyaStatovZaSeriu() {
  if (inkScript->LVL == kStoryWithLateCount) co_await engine::Wait(kLateCountDelay);
  // Taken before the loop, which ends with the two equal.
  const bool hasCounting = kolVoZaSeriu != statsZaSeriu;
  // The body runs once even when there is nothing to count, so a gain of 0 is still written, as
  // "+0".
  do {
    co_await engine::Wait(CherezSkolkoVkluchat);
    StepToward(kolVoZaSeriu, statsZaSeriu);
    ShowGain();
  } while (kolVoZaSeriu != statsZaSeriu);
  // Not awaited, so this count runs on while the routine goes on to start the second.
  ZapuskDobavleniyaStatovVsego();
  if (!hasCounting) co_return;

  // A second count joins in one step later, so that the total picks up speed.
  co_await engine::Wait(CherezSkolkoVkluchat);
  // With the default 0.2 s delay, the two counts step at about 0.4, 0.8 s and 0.6, 1.0 s, so the
  // total moves every 0.2 s instead of every 0.4 s.
  ZapuskDobavleniyaStatovVsego();
}

engine::Routine NachislenieVKonceSrii::ZapuskDobavleniyaStatovVsego() {
  do {
    co_await engine::Wait(kTotalStepTime);
    // Two routines may share raznica without overshooting: once one reaches the total, the other's
    // next step adds 0 and its loop ends.
    StepToward(raznica, KolvoVsego);
    ShowTotal();
  } while (raznica != KolvoVsego);
}

void NachislenieVKonceSrii::ShowGain() { textStatovZaSeriu->SetText(fmt::format("{:+}", kolVoZaSeriu)); }

void NachislenieVKonceSrii::ShowTotal() {
  // Every language but Russian gets the English caption.
  const std::string& caption = _l10nService->CurrentLang() == Lang::RU ? nazvanieStataRu : nazvanieStataEng;
  textVsegoStatov->SetText(fmt::format("{} {}", caption, raznica));
}

void StartEndGistoryStats::Describe(engine::Schema<StartEndGistoryStats>& schema) {
  schema.Field("myInk", &StartEndGistoryStats::myInk).Required();
}

void StartEndGistoryStats::OnEnable() { myInk->startEndHistoryStats(); }

}  // namespace game
