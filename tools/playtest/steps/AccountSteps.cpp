/*
 * Adds steps that read the mail in the server's outbox folder and look for secrets in the logs.
 * Both use the token on the last line of the newest letter: one types it into the game, the other
 * fails if a log holds it.
 */
#include <set>

#include "Player.h"
#include "Sight.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "game/core/Device.h"
#include "game/server/IGameApiClient.h"

namespace playtest {
namespace {

/// The newest letter; empty when there is none. Letters are named by their time.
std::string NewestLetter(const Player& player) {
  // The set sorts paths by name, and so by time, which puts the newest last. With an error code, a
  // missing folder gives an empty range instead of an exception.
  std::error_code noOutbox;
  const std::set<std::filesystem::path> letters(
      std::filesystem::directory_iterator(player.ServerFolder() / "outbox", noOutbox), {});
  if (letters.empty()) return "";
  return engine::ReadFile(*letters.rbegin()).value();
}

/// Its last line.
std::string MailedToken(const Player& player) {
  // Trimmed first, or a line break at the end would make the last line empty.
  const std::string letter = engine::Trim(NewestLetter(player));
  return letter.empty() ? "" : engine::Split(letter, "\n").back();
}

/// `letter` types the token; `letter says X` checks that the newest letter holds the text.
void TypeMailedToken(Player& player, const Step& step) {
  player.Game();
  if (!step.arguments.empty() && step.Is(0, "says")) {
    const std::string letter = NewestLetter(player);
    if (!engine::Contains(letter, Wanted(step.At(1)).Text())) throw std::runtime_error("it says \"" + letter + "\"");
    return;
  }
  const std::string token = MailedToken(player);
  if (token.empty()) throw std::runtime_error("the server has sent no letter");
  engine::Get<engine::Input>().PushText(token);
  player.Frame();
}

void ExpectNoSecretsLogged(Player& player, const Step&) {
  player.Game();
  const game::TokenPair tokens = engine::Inject<game::IGameApiClient>()->GetTokenPair().value_or(game::TokenPair{});
  std::vector<std::string> lines = player.LogLines();
  for (const auto& row : player.Server().Sql("SELECT line FROM log_lines")) lines.push_back(row.at(0));
  const std::string log = engine::Join(lines, "\n");
  for (const std::string& secret : {game::DeviceId(), tokens.AccessToken, tokens.RefreshToken, MailedToken(player)}) {
    // Without tokens or a letter the secret is empty, and an empty string would be found in any
    // log.
    if (!secret.empty() && engine::Contains(log, secret)) throw std::runtime_error("the log holds " + secret);
  }
}

const StepTable kSteps{{"letter", TypeMailedToken}, {"discreet", ExpectNoSecretsLogged}};

}  // namespace
}  // namespace playtest
