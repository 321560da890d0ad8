#pragma once

#include <map>
#include <string>
#include <string_view>

namespace app {

/// How the desktop's stand-ins for the phone's services answer. A playtest changes it: `phone store update`.
/// Reach it with `engine::Get<StandInOutcomes>()`.
class StandInOutcomes {
 public:
  /// Throws, listing what is possible, for an unknown service or outcome.
  void Set(const std::string& service, const std::string& outcome);
  bool Is(const std::string& service, std::string_view outcome) const;

 private:
  std::map<std::string, std::string> _chosen;
};

}  // namespace app
