/*
 * Remembers which outcome was chosen for a service and checks choices against a fixed table. `Set`
 * validates before it stores, so `Is` can compare a stored choice without looking at the table;
 * for a service with no choice it falls back to the first outcome listed.
 */
#include "app/desktop/StandInOutcomes.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace app {
namespace {

/// Each service's outcomes, the usual one first.
const std::map<std::string, std::vector<std::string>> kOutcomes = {
    {"advert", {"watched", "skipped", "broken", "silent", "none", "failed"}},
    {"backend", {"available", "failed"}},
    {"gallery", {"granted", "denied"}},
    {"notifications", {"granted", "denied"}},
    {"push-token", {"given", "failed"}},
    {"sign-in", {"accepted", "cancelled", "failed"}},
    {"store", {"current", "update", "failed"}},
    {"tilt", {"none", "level", "forward", "back"}},
};

const std::vector<std::string>& OutcomesOf(const std::string& service) {
  if (const auto found = kOutcomes.find(service); found != kOutcomes.end()) return found->second;
  std::string services;
  for (const auto& [name, outcomes] : kOutcomes) services += ' ' + name;
  throw std::invalid_argument(fmt::format("no phone service \"{}\"; there are:{}", service, services));
}

}  // namespace

void StandInOutcomes::Set(const std::string& service, const std::string& outcome) {
  const std::vector<std::string>& possible = OutcomesOf(service);
  if (std::ranges::count(possible, outcome) == 0) {
    throw std::invalid_argument(fmt::format("{} can be: {}", service, fmt::join(possible, ", ")));
  }
  _chosen[service] = outcome;
}

bool StandInOutcomes::Is(const std::string& service, std::string_view outcome) const {
  const auto chosen = _chosen.find(service);
  // With nothing set, asking "store" for "current" gives true and for "update" false. An unknown
  // service throws here, while an unknown outcome merely compares as false.
  return outcome == (chosen == _chosen.end() ? OutcomesOf(service).front() : chosen->second);
}

}  // namespace app
