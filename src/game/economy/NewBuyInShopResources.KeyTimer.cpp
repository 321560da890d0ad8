/*
 * Connects the key countdown to the bar: it resumes or sets the deadline, shows the time left and
 * credits due keys through the same path as a purchase.
 */
#include "game/economy/NewBuyInShopResources.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr auto kBeforeCredit = 0.01s;
constexpr auto kAfterCredit = 0.2s;
}  // namespace

void NewBuyInShopResources::zapuskOtchetKeys() {
  if (kNextKeyDue.Exists()) {
    engine::Log(engine::LogLevel::Debug, "--------zapuskOtchetKeys-------------1");
    Otchetkeys();
  } else if (Keys < kRefilledKeys) {
    TimerKeys();
  }
}

// With no keys, a deadline of 12:00 and a return at 19:00, the first key is followed by a deadline
// of 15:00, which has passed too, so the second comes right after it.
std::optional<ServerTime> NewBuyInShopResources::NextDeadline() const {
  if (IzGcontrol == 1) return KeyRefillTimer::NextDeadline();
  // Counting from the last deadline is what makes up for a long absence, key by key.
  return kNextKeyDue.Read().value_or(_clock.Now()) + kKeyRefillTime;
}

void NewBuyInShopResources::ShowTimeLeft(const std::string& text) { timerKey->SetText(text); }

void NewBuyInShopResources::OnKeysFull() {
  timerKey->SetText("");
  if (!kNextKeyDue.Exists()) return;
  engine::Log(engine::LogLevel::Debug, "DESTROY StartTimeYearkeys");
  kNextKeyDue.Delete();
}

// The key has to be credited before the timer is set again, because the next countdown checks the
// held number.
engine::Routine NewBuyInShopResources::addKeys() {
  co_await engine::Wait(kBeforeCredit);
  KupitKeys(1);
  co_await engine::Wait(kAfterCredit);
  TimerKeys();
}

}  // namespace game
