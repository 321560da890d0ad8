/*
 * Changes the balances and tells the server. A change updates the held number and the preferences
 * at once, while the label catches up one unit at a time; a push then sends the new total with its
 * last change and, by the verdict, confirms it, takes it back or marks it as unsent. One table of
 * member pointers per currency lets emeralds and keys share all of these steps.
 */
#include "game/economy/NewBuyInShopResources.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/Device.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ReplyText.h"
#include "game/economy/CurrencyEndpoint.h"
#include "game/server/ApiException.h"

namespace game {

using engine::Prefs;
using Bar = NewBuyInShopResources;

struct Bar::Currency {
  const char* preference;
  int Bar::* balance;
  int Bar::* lastChange;
  int Bar::* countTarget;
  bool Bar::* isCounting;
  engine::Ref<engine::Text> Bar::* label;
  std::optional<int> Bar::* onServer;
  // Takes no arguments, so that the repeat button can call it again as it is.
  void (Bar::*push)();
  // Both update scripts take the user, the new balance, the change and the device id, so one
  // pointer type fits either.
  decltype(&CurrencyEndpoint::UpdateOnlyKeys) script;
};

const Bar::Currency Bar::kEmeralds{.preference = pref::kEmeralds,
                                   .balance = &Bar::Briliant,
                                   .lastChange = &Bar::numBriliants,
                                   .countTarget = &Bar::KonechnieIzumrudi,
                                   .isCounting = &Bar::isDobavlenieIzumrudov,
                                   .label = &Bar::valueEmeralds,
                                   .onServer = &Bar::_serverEmeralds,
                                   .push = &Bar::KupitOnlyBrilianti,
                                   .script = &CurrencyEndpoint::UpdateOnlyEmeralds};

const Bar::Currency Bar::kKeys{.preference = pref::kKeys,
                               .balance = &Bar::Keys,
                               .lastChange = &Bar::numKeyss,
                               .countTarget = &Bar::konechnieKeys,
                               .isCounting = &Bar::isDobavlenieKeys,
                               .label = &Bar::valueKeys,
                               .onServer = &Bar::_serverKeys,
                               .push = &Bar::KupitOnlyKeys,
                               .script = &CurrencyEndpoint::UpdateOnlyKeys};

namespace {

constexpr auto kCountStep = 1ms;

enum class Verdict { Accepted, NotBooked, Refused };

// Only the word before the separator counts: "false2#####0" is not booked, "false4#####0" is
// refused, and any word not listed here is taken as accepted.
Verdict VerdictOf(const std::string& reply) {
  const std::string word = engine::Split(reply, "#####").front();
  if (word == "false1" || word == "false2" || word == "false3") return Verdict::NotBooked;
  return word == "false4" ? Verdict::Refused : Verdict::Accepted;
}

void Store(const char* preference, int value) {
  Prefs().SetInt(preference, value);
  Prefs().Save();
}

}  // namespace

void Bar::KupitIzumrudi(int num) {
  Change(kEmeralds, num);
  KupitOnlyBrilianti();
}

void Bar::KupitKeys(int numKeys) {
  Change(kKeys, numKeys);
  KupitOnlyKeys();
}

void Bar::KupitIzumrudiFortune(int num) { ChangeAsBooked(kEmeralds, num); }

void Bar::KupitKeysFortune(int numKeys) { ChangeAsBooked(kKeys, numKeys); }

// Writes no preference, unlike `Change`, because the caller has stored the total already.
void Bar::UpdateBrilliantsWithAnimation(int brilliants) {
  _serverEmeralds = brilliants;
  CountTo(kEmeralds, brilliants);
}

void Bar::UpdateKeysWithAnimation(int keys) {
  _serverKeys = keys;
  CountTo(kKeys, keys);
}

void Bar::KupitOnlyBrilianti() { Push(&kEmeralds); }

void Bar::KupitOnlyKeys() { Push(&kKeys); }

void Bar::PlashkaBriliantFortune() const { valueEmeralds->SetText(std::to_string(Briliant)); }

void Bar::Change(const Currency& currency, int change) {
  this->*currency.lastChange = change;
  CountTo(currency, this->*currency.balance + change);
  Store(currency.preference, this->*currency.balance);
}

// Moves the known server total along with the held one, so that the two still match and nothing
// looks unsent. While the server's total is unknown it stays unknown.
void Bar::ChangeAsBooked(const Currency& currency, int change) {
  if (auto& onServer = this->*currency.onServer) *onServer += change;
  Change(currency, change);
}

void Bar::CountTo(const Currency& currency, int total) {
  this->*currency.balance = total;
  this->*currency.countTarget = total;
  this->*currency.isCounting = true;
  // Nothing counts on a hidden bar, which must not come back with the old number.
  if (!IsRunning()) return (this->*currency.label)->SetText(std::to_string(total));
  Count(&currency);
}

// Going from 100 to 97, the label shows 99, 98 and 97, and a fourth step finds the target reached
// and clears the flag. The target is read anew at each step, so a change made during a count
// redirects it.
engine::Routine Bar::Count(const Currency* currency) {
  while (true) {
    co_await engine::Wait(kCountStep);
    engine::Text& label = *(this->*currency->label);
    const int target = this->*currency->countTarget;
    const int shown = engine::ParseInt(label.GetText());
    if (shown == target) this->*currency->isCounting = false;
    if (!(this->*currency->isCounting)) co_return;
    label.SetText(std::to_string(shown < target ? shown + 1 : shown - 1));
  }
}

engine::Task<> Bar::Push(const Currency* currency) {
  SetRetry(currency->push);
  // Copied before the wait, since another change may alter the members while the request is under
  // way; the verdict applies to the numbers that were sent.
  const int balance = this->*currency->balance;
  const int change = this->*currency->lastChange;
  std::string reply;
  // Stays in force when the request throws, so a failed connection is handled like a reply that
  // says nothing was booked.
  Verdict verdict = Verdict::NotBooked;
  try {
    reply =
        CleanAsciiReply(co_await (_apiClient->Currency().*currency->script)(PlayerId(), balance, change, DeviceId()));
    verdict = VerdictOf(reply);
  } catch (const ApiException& failure) {
    engine::LogWarning("A balance could not be sent: {}", failure.what());
  }

  switch (verdict) {
    case Verdict::NotBooked:
      // With this flag set, the next pull normally keeps the device's balances and uploads them
      // instead of taking the server's older ones.
      Store(pref::kBalancesUnsent, 1);
      co_return ShowNetworkError();
    case Verdict::Refused:
      Undo(*currency, change);
      co_return ShowNetworkError();
    case Verdict::Accepted:
      Confirm(*currency, balance);
      HideDimming();
      if (AnnouncesMaintenance(reply)) ShowMaintenance();
  }
}

void Bar::Undo(const Currency& currency, int change) {
  // Subtracts the change rather than restoring an earlier balance, so that later changes survive.
  // If 100 fell to 70 by a spend of 30 and a credit of 5 followed, the refusal gives 75 + 30 =
  // 105.
  const int balance = this->*currency.balance -= change;
  if (&currency == &kEmeralds) ++emeraldRefunds;
  // Stops a running count at its next step, before it can write over the label set below.
  this->*currency.isCounting = false;
  this->*currency.lastChange = 0;  // The repeat button pushes again, and a second refusal must not undo it twice.
  Store(currency.preference, balance);
  (this->*currency.label)->SetText(std::to_string(balance));
}

void Bar::Confirm(const Currency& currency, int balance) {
  // This is the balance that was sent. If 70 was sent and 65 is held by now, the comparison below
  // fails and the unsent flag stays as it is.
  this->*currency.onServer = balance;
  // One flag guards both currencies, so it may fall only when the server has both.
  if (_serverEmeralds == Briliant && _serverKeys == Keys) Store(pref::kBalancesUnsent, 0);
  if (&currency == &kEmeralds) isAfterAvatarsCavers = false;
}

}  // namespace game
