/*
 * Carries out the `server` step of a play test, which breaks, inspects or changes the local server
 * that the player hosts. Server looks up the step's first argument in a table and runs the action
 * found there, which reads the rest of its arguments by position. Checks of rows and request
 * counts go through AwaitValue, and a mismatch ends the step with an exception that quotes the
 * value found.
 */
#include <fstream>

#include "Player.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"

namespace playtest {
namespace {

using localserver::Fault;

constexpr double kPatience = 15;

/// `server refuse|stall|lose|garble|hold PATH [TIMES]`, `server answer PATH "reply" [TIMES]`, or
/// `server refuse PATH STATUS "message" [TIMES]`, which answers as the server's own refusals do.
StepAction Inject(Fault::Kind kind, bool hasReply = false) {
  // Captures by value, since the action stays in the command table long after Inject has returned.
  return [=](Player& player, const Step& step) {
    Fault fault{.kind = kind, .path = step.Text(1)};
    // The size is tested first, so argument 3 is read only if it exists. `refuse /a 503 "busy" 2`
    // has text there and becomes an error with status 503; `refuse /a 2` stays a plain refusal,
    // made twice.
    const bool hasStatus =
        kind == Fault::Kind::kRefuse && step.arguments.size() > 3 && step.At(3).kind == Word::Kind::kText;
    if (hasStatus) {
      fault.kind = Fault::Kind::kError;
      fault.status = step.Int(2);
      fault.reply = step.Text(3);
    }
    if (hasReply) fault.reply = step.Text(2);
    const size_t timesAt = hasStatus ? 4 : hasReply ? 3 : 2;
    if (step.arguments.size() > timesAt) fault.times = step.Int(timesAt);
    player.Server().InjectFault(std::move(fault));
  };
}

/// Lets a running game catch up, since it uploads in the background.
void AwaitValue(Player& player, const std::function<std::string()>& value, const std::string& wanted) {
  const auto holds = [&] { return value() == wanted; };
  // With no game running the value is compared once, without waiting.
  if (player.IsRunning() ? player.WaitUntil(holds, kPatience) : holds()) return;
  throw std::runtime_error("it is \"" + value() + "\"");
}

// Two rows of two columns read as "1,a;2,b". The order of rows counts in a comparison, so a
// statement that returns several needs an ORDER BY.
std::string Query(Player& player, const std::string& statement) {
  std::vector<std::string> rows;
  for (const auto& row : player.Server().Sql(statement)) rows.push_back(engine::Join(row, ","));
  return engine::Join(rows, ";");
}

/// `server sql "..." [FILE...]`: each file's text is the value of one `?`.
void RunSql(Player& player, const Step& step) {
  std::vector<std::string> values;
  for (size_t at = 2; at < step.arguments.size(); ++at) {
    // A relative name is looked up beside the step's own file, so the working directory does not
    // matter.
    const auto text = engine::ReadFile(step.file.parent_path() / step.Text(at));
    if (!text) throw std::runtime_error("cannot read " + step.Text(at));
    values.push_back(*text);
  }
  player.Server().Sql(step.Text(1), values);
}

void ExpectRows(Player& player, const Step& step) {
  AwaitValue(player, [&] { return Query(player, step.Text(1)); }, step.Text(2));
}

void ExpectRequests(Player& player, const Step& step) {
  AwaitValue(player, [&] { return std::to_string(player.Server().RequestCount(step.Text(1))); }, step.Text(2));
}

/// `server file PATH ["content"]` replaces or removes a hosted file.
void ReplaceFile(Player& player, const Step& step) {
  const std::filesystem::path file = player.HostFolder() / step.Text(1);
  // Removing comes first, so that a link in the host folder is replaced and not written through. A
  // file that is not there is no error.
  std::filesystem::remove(file);
  if (step.arguments.size() > 2) std::ofstream(file) << step.Text(2);
}

void Server(Player& player, const Step& step) {
  static const std::map<std::string, StepAction> kCommands = {
      {"down", [](Player& player, const Step&) { player.Server().Stop(); }},
      {"up", [](Player& player, const Step&) { player.Server().Start(); }},
      {"refuse", Inject(Fault::Kind::kRefuse)},
      {"stall", Inject(Fault::Kind::kTimeOut)},
      {"lose", Inject(Fault::Kind::kLoseReply)},
      {"garble", Inject(Fault::Kind::kGarbage)},
      {"hold", Inject(Fault::Kind::kHoldBack)},
      {"answer", Inject(Fault::Kind::kGarbage, true)},
      {"heal", [](Player& player, const Step&) { player.Server().ClearFaults(); }},
      {"clock", [](Player& player, const Step& step) { player.ShiftServerClock(step.Int(1)); }},
      {"sql", RunSql},
      {"print", [](Player& player, const Step& step) { fmt::print("{}\n", Query(player, step.Text(1))); }},
      {"expect", ExpectRows},
      {"got", ExpectRequests},
      {"forget", [](Player& player, const Step&) { player.Server().ClearRequests(); }},
      {"file", ReplaceFile},
  };
  // The word `server` is not among the arguments: argument 0 is already the command.
  const auto command = kCommands.find(step.Text(0));
  if (command == kCommands.end()) throw std::runtime_error("the server has no such command");
  command->second(player, step);
}

const StepTable kSteps{{"server", Server}};

}  // namespace
}  // namespace playtest
