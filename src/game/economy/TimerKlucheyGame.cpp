/*
 * Shows the wait for the next key on the story scene's plate and pays the key out when it is due.
 * Enabling the component asks for the server's time, and the countdown starts only once that has
 * worked. Each credit sets a new deadline, which is dropped again when the keys are full.
 */
#include "game/economy/TimerKlucheyGame.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/PreferenceKeys.h"
#include "game/story/controller/MyInk.h"

namespace game {

namespace {
constexpr auto kBeforeCredit = 0.1s;
constexpr auto kAfterCredit = 1.1s;
}  // namespace

REGISTER_COMPONENT(TimerKlucheyGame);

void TimerKlucheyGame::Describe(engine::Schema<TimerKlucheyGame>& schema) {
  schema.Field("inkScript", &TimerKlucheyGame::inkScript).Required();
  schema.Field("plashkaKeys", &TimerKlucheyGame::plashkaKeys).Required();
  schema.Field("TextTimeKeys", &TimerKlucheyGame::TextTimeKeys).Required();
}

engine::Routine TimerKlucheyGame::GetRealTime() {
  if (co_await _clock.Fetch("Error: ")) Otchetkeys();
}

int TimerKlucheyGame::HeldKeys() const { return engine::Prefs().GetInt(pref::kKeys); }

void TimerKlucheyGame::ShowTimeLeft(const std::string& text) {
  plashkaKeys->SetActive(true);
  TextTimeKeys->SetText(text);
}

void TimerKlucheyGame::OnKeysFull() { plashkaKeys->SetActive(false); }

engine::Routine TimerKlucheyGame::addKeys() {
  co_await engine::Wait(kBeforeCredit);
  // The deadline goes with the credit: were the plate switched off in between, the key would be paid twice.
  kNextKeyDue.Write(_clock.Now() + kKeyRefillTime);
  inkScript->AddKeys(1);
  co_await engine::Wait(kAfterCredit);
  // The count is read again after the pause, so it includes whatever else changed the keys
  // meanwhile.
  if (HeldKeys() < kRefilledKeys) co_return TimerKeys();
  OnKeysFull();
  // The deadline was written before the credit, when it was not yet known that no further key is
  // owed.
  kNextKeyDue.Delete();
}

}  // namespace game
