/*
 * Logs each incoming request and matches it against the armed faults, both under one mutex. Admit
 * does the two together, so a request hit by a fault is in the log as well. Clearing faults raises
 * a counter, and that change is what releases the waiting stalls and hold-backs, which compare it
 * with the value they began with.
 */
#include "localserver/Traffic.h"

#include <algorithm>
#include <array>

namespace localserver {
namespace {

constexpr std::size_t kLoggedRequests = 10'000;
constexpr std::size_t kLoggedFields = 32;
constexpr std::size_t kLoggedTextLength = 200;
constexpr std::array<std::string_view, 7> kSecretFields = {"OurId", "emei",    "accountId",   "password",
                                                           "token", "idToken", "refreshToken"};

LoggedRequest ForLog(const Request& request) {
  // The path is cut here, so a search of the log sees just its first 200 characters, while faults
  // are matched against the full path.
  LoggedRequest logged{request.path.substr(0, kLoggedTextLength)};
  for (const auto& [name, value] : request.fields) {
    if (logged.fields.size() == kLoggedFields) break;
    const bool isSecret = std::ranges::find(kSecretFields, name) != kSecretFields.end();
    logged.fields[name.substr(0, kLoggedTextLength)] = isSecret ? "***" : value.substr(0, kLoggedTextLength);
  }
  return logged;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

Traffic::Admission Traffic::Admit(const Request& request) {
  const std::scoped_lock lock(_mutex);
  _log.push_back(ForLog(request));
  if (_log.size() > kLoggedRequests) _log.pop_front();

  std::optional<Fault> met;
  for (auto& [fault, requestsSeen] : _faults) {
    if (!Contains(request.path, fault.path)) continue;
    // Counting goes on after a fault is met, so later faults keep their place; the one injected
    // first wins. With first = 2 and times = 1, three requests give -1, 0 and 1, and the second
    // alone is hit.
    const int earlierHits = ++requestsSeen - fault.first;
    if (!met && earlierHits >= 0 && (!fault.times || earlierHits < *fault.times)) met = fault;
  }
  if (met && met->kind == Fault::Kind::kHoldBack) return {met, HoldBack()};
  return {met};
}

std::vector<LoggedRequest> Traffic::Requests(std::string_view path) const {
  const std::scoped_lock lock(_mutex);
  std::vector<LoggedRequest> requests;
  std::ranges::copy_if(_log, std::back_inserter(requests),
                       [&](const LoggedRequest& request) { return Contains(request.path, path); });
  return requests;
}

void Traffic::ClearRequests() {
  const std::scoped_lock lock(_mutex);
  _log.clear();
}

void Traffic::InjectFault(Fault fault) {
  const std::scoped_lock lock(_mutex);
  _faults.push_back({std::move(fault)});
}

void Traffic::ClearFaults() {
  const std::scoped_lock lock(_mutex);
  _faults.clear();
  ++_timesCleared;
}

void Traffic::Stall(const std::function<bool()>& isAbandoned) {
  const int timesCleared = _timesCleared;
  ++_stalled;
  while (timesCleared == _timesCleared && !isAbandoned()) {
  }
  --_stalled;
}

int Traffic::StalledRequests() const {
  const std::scoped_lock lock(_mutex);
  // Holds are filed under the clear count they began with, so those from before a clear stop
  // counting at once, even while their replies still exist.
  const auto held = _holds.find(_timesCleared);
  return _stalled + (held == _holds.end() ? 0 : held->second);
}

std::function<bool()> Traffic::HoldBack() {
  class Hold {
   public:
    /// Under the traffic's lock.
    explicit Hold(Traffic& traffic) : _traffic(traffic), _timesCleared(traffic._timesCleared) {
      ++_traffic._holds[_timesCleared];
    }
    // Takes the mutex, which is not recursive, so the last copy of the function must not be
    // dropped under that lock, nor outlive the Traffic.
    ~Hold() {
      const std::scoped_lock lock(_traffic._mutex);
      if (--_traffic._holds[_timesCleared] == 0) _traffic._holds.erase(_timesCleared);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    bool IsOn() const { return _timesCleared == _traffic._timesCleared; }

   private:
    Traffic& _traffic;
    int _timesCleared;
  };
  // std::function needs a copyable target and Hold is not one; sharing it counts the reply once
  // however often the function is copied.
  return [hold = std::make_shared<Hold>(*this)] { return hold->IsOn(); };
}

}  // namespace localserver
