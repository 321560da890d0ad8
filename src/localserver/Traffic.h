#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "localserver/Request.h"
#include "localserver/Server.h"

namespace localserver {

/// Keeps the request log and decides which requests a fault hits. Safe on any thread.
class Traffic {
 public:
  struct Admission {
    std::optional<Fault> fault;
    /// For a hold-back fault: true until faults are cleared, and a stalled request meanwhile, for as long as it is
    /// kept.
    std::function<bool()> holdsBack;
  };
  /// Logs the request, and gives the fault that it meets.
  Admission Admit(const Request& request);

  std::vector<LoggedRequest> Requests(std::string_view path) const;
  void ClearRequests();

  void InjectFault(Fault fault);
  void ClearFaults();

  /// Holds a request back until `isAbandoned`, which waits a little each time, or until faults are cleared.
  void Stall(const std::function<bool()>& isAbandoned);
  int StalledRequests() const;

 private:
  std::function<bool()> HoldBack();

  struct ArmedFault {
    Fault fault;
    int requestsSeen = 0;
  };

  mutable std::mutex _mutex;
  std::deque<LoggedRequest> _log;
  std::vector<ArmedFault> _faults;
  std::atomic<int> _timesCleared = 0;
  std::atomic<int> _stalled = 0;
  /// The replies that hold-back faults hold, by the count of clears before them.
  std::map<int, int> _holds;
};

}  // namespace localserver
