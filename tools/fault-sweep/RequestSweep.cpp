#include <algorithm>
#include <deque>
#include <functional>

#include "Journey.h"
#include "Process.h"
#include "Sweeps.h"
#include "engine/base/Strings.h"

namespace playtest {
namespace {

using localserver::Fault;

/// What is logged for an exception that ended a task, routine or callback without anyone expecting it.
constexpr const char* kUnhandled[] = {"Unhandled task failure", "Unhandled exception"};

/// How long a fault lasts when the game does not report it: longer than an automatic save is apart from the next.
constexpr int kLooksUntilRepair = 12;

const std::pair<const char*, Fault> kFaults[] = {
    {"refuse", {.kind = Fault::Kind::kRefuse}},
    // Nine time-outs end as nine refusals do. A single one makes the repeat arrive late, behind newer requests.
    {"stall", {.kind = Fault::Kind::kTimeOut, .times = 1}},
    {"lose", {.kind = Fault::Kind::kLoseReply}},
    {"garble", {.kind = Fault::Kind::kGarbage}},
};

struct Case {
  std::string name;
  Fault fault;
};

void PrintRequestsOfJourney() {
  Player player({});
  Traveller traveller(player);
  MakeJourney(player, traveller);
  CheckJourneyOutcome(player);
  for (const localserver::LoggedRequest& request : player.Server().Requests()) fmt::print("{}\n", request.path);
}

/// Bundles whose names begin with the same two words, as the covers' do, are fetched by the same code.
bool AreLikeBundles(const std::string& a, const std::string& b) {
  const auto family = [](const std::filesystem::path& path) {
    const std::string name = path.filename();
    return name.substr(0, name.find_first_of("-.", name.find('-') + 1));
  };
  return a.ends_with(".bundle") && b.ends_with(".bundle") && family(a) == family(b);
}

std::vector<Case> AllCases() {
  Process rehearsal(PrintRequestsOfJourney);
  std::vector<std::string> paths = rehearsal.ReadToEnd();
  if (!rehearsal.Succeeded()) throw std::runtime_error("the journey fails by itself: " + engine::Join(paths, "\n"));
  std::ranges::sort(paths);  // Requests that are sent together arrive in any order.

  const auto alike = std::ranges::unique(paths, AreLikeBundles);
  paths.erase(alike.begin(), alike.end());

  std::vector<Case> cases;
  std::map<std::string, int> counts;
  for (const std::string& path : paths) {
    const int number = ++counts[path];
    for (auto [kind, fault] : kFaults) {
      // A download commits nothing, so losing its reply is the same as refusing it.
      if (fault.kind == Fault::Kind::kLoseReply && !path.ends_with(".php")) continue;
      fault.path = path;
      fault.first = number;
      cases.push_back({fmt::format("{} {} #{}", kind, path, number), fault});
    }
  }
  return cases;
}

std::vector<Case> Select(std::vector<Case> cases, const RequestSweepOptions& options) {
  const auto isWanted = [&](const Case& each) {
    return options.only.empty() || std::ranges::any_of(options.only, [&](const std::string& part) {
             return engine::Contains(each.name, part);
           });
  };
  std::erase_if(cases, std::not_fn(isWanted));
  if (cases.empty()) throw std::runtime_error("there is no such case");
  const std::size_t count = std::min<std::size_t>(cases.size(), options.sample.value_or(cases.size()));
  std::vector<Case> selected;
  for (std::size_t index = 0; index < count; ++index) {
    if (static_cast<int>(index % options.shardCount) == options.shard) {
      selected.push_back(cases[index * cases.size() / count]);
    }
  }
  return selected;
}

void MakeJourneyWith(const Fault& fault) {
  Player player({});
  player.AllowError("");
  localserver::Server& server = player.Server();
  server.InjectFault(fault);

  Traveller traveller(player);
  int looksSinceFault = 0;
  const auto hasStruck = [&] { return server.RequestCount(fault.path) >= fault.first; };
  traveller.onLook = [&](bool showsTrouble) {
    if (!hasStruck() || fault.times) return;
    if (++looksSinceFault == kLooksUntilRepair || showsTrouble) server.ClearFaults();
  };
  MakeJourney(player, traveller);
  if (!hasStruck()) throw std::runtime_error("the request was never made");

  // What has failed at the very end may still be asking to be repeated.
  const auto isOver = [&] {
    return server.StalledRequests() == 0 && (fault.times || looksSinceFault > kLooksUntilRepair);
  };
  traveller.Reach("the end of the fault", isOver, "@NewRepeat");
  CheckJourneyOutcome(player);
  // Such a failure was not expected where it rose, so what should have followed it may not have happened.
  for (const std::string& line : player.LogLines()) {
    for (const char* unhandled : kUnhandled) {
      if (engine::Contains(line, unhandled)) throw std::runtime_error(line);
    }
  }
}

bool Report(const Case& finished, Process& process) {
  const std::string reason = engine::Join(process.ReadToEnd(), "\n");
  if (process.Succeeded()) {
    fmt::print("passed  {}\n", finished.name);
  } else {
    fmt::print("FAILED  {}: {}\n", finished.name, reason.empty() ? "it crashed or hung" : reason);
  }
  std::fflush(stdout);
  return process.Succeeded();
}

}  // namespace

bool SweepRequests(const RequestSweepOptions& options) {
  const std::vector<Case> cases = Select(AllCases(), options);
  if (options.isListing) {
    for (const Case& each : cases) fmt::print("{}\n", each.name);
    return true;
  }

  std::deque<Process> running;
  std::size_t started = 0;
  std::vector<std::string> failed;
  for (const Case& next : cases) {
    while (started < cases.size() && std::ssize(running) < options.jobs) {
      running.emplace_back([&fault = cases[started++].fault] { MakeJourneyWith(fault); });
    }
    if (!Report(next, running.front())) failed.push_back(next.name);
    running.pop_front();
  }
  fmt::print("{} of {} cases passed\n", cases.size() - failed.size(), cases.size());
  // Ready to be run again with --only.
  for (const std::string& name : failed) fmt::print("failed: {}\n", name);
  return failed.empty();
}

}  // namespace playtest
