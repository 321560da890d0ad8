#include <fmt/format.h>

#include <algorithm>

#include "localserver/Secrets.h"
#include "localserver/Server.h"
#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

constexpr int kSignInLifetimeSeconds = 60 * 60;
constexpr int kRecoveryLifetimeSeconds = 15 * 60;
constexpr int kRecoveryPauseSeconds = 60;
/// How many letters one address may be sent, and how many asks one device may make, in a window of time. Asks for
/// addresses that no account has count too, so that a device cannot try addresses one after another.
constexpr int kLettersPerAddress = 5;
constexpr int kLetterWindowSeconds = 24 * 60 * 60;
constexpr int kAsksPerDevice = 5;
constexpr int kAskWindowSeconds = 60 * 60;
constexpr int kRecoveryTokenLength = 8;
/// Without the characters that look alike, since the player types the token.
constexpr std::string_view kRecoveryAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::size_t kLongestEmail = 254;
/// Starting over sends the whole older save along.
constexpr std::size_t kOldSaveBody = 8 << 20;

/// The address goes into replies that are split at "#" and "%%%%", and into the head of a letter.
const std::string& EmailField(const Call& call) {
  const std::string& email = call.Text("email");
  const bool isPlain = std::ranges::all_of(email, [](unsigned char c) { return c > ' ' && c != '#' && c != '%'; });
  if (!isPlain || email.size() > kLongestEmail || email.find('@') == std::string::npos) FailMalformed("email");
  return email;
}

int StateField(const Call& call) {
  const int state = call.Int("Proverkatelefona", 0);
  if (state > static_cast<int>(DeviceState::kLinked)) FailMalformed("Proverkatelefona");
  return state;
}

Reply LoadBlock(Call& call) { return RequirePlayer(call, "id").isBlocked ? "3" : "0"; }

Reply LoadDeviceState(Call& call) {
  const std::optional<Player> player = NamedPlayer(call, "id");
  return player ? std::to_string(static_cast<int>(player->state)) : "null";
}

// Signing in with an address.

bool HasSignedInAs(const Call& call, const Player& owner) {
  return call.db
      .QueryOne("SELECT 1 FROM sign_ins WHERE device = secret_hash(?) AND owner_id = ? AND expires_at >= ?",
                {DeviceId(call), owner.id, call.now})
      .has_value();
}

void RequireAccessTo(const Call& call, const Player& owner) {
  if (IsOwnDevice(call, owner.id) || HasSignedInAs(call, owner)) return;
  throw ScriptError(ErrorCode::kAccessDenied, "the device has not signed in as this player");
}

Reply CheckEmail(Call& call) {
  RequirePlayer(call, "id");
  const std::optional<Player> owner = FindPlayerByEmail(call, EmailField(call));
  if (!owner) return "noemail";

  // The assertion is where a deployment would verify the platform's identity token.
  const std::optional<std::string> assertion = call.OptionalText("idToken");
  if (assertion && IsSignInAssertion(call.options.signInKey, *assertion, owner->email, DeviceId(call), call.now)) {
    call.db.Execute("REPLACE INTO sign_ins (device, owner_id, expires_at) VALUES (secret_hash(?), ?, ?)",
                    {DeviceId(call), owner->id, call.now + kSignInLifetimeSeconds});
  }
  return std::to_string(owner->id);
}

Reply LinkEmail(Call& call) {
  const Player player = RequirePlayer(call, "id");
  const std::optional<Player> owner = FindPlayerByEmail(call, EmailField(call));
  if (owner && owner->id != player.id) return "";
  call.db.Execute("UPDATE players SET email = lower(?), state = ? WHERE id = ?",
                  {EmailField(call), StateField(call), player.id});
  return "true";
}

Reply UnlinkEmail(Call& call) {
  const std::optional<Player> owner = FindPlayer(call, call.Int("id"));
  if (!owner) throw ScriptError(ErrorCode::kNotFound, "no such player");
  RequireAccessTo(call, *owner);
  call.db.Execute("UPDATE players SET email = NULL, state = ? WHERE id = ?", {StateField(call), owner->id});
  return "true";
}

// Moving an account to another device.

/// The device that loses the account gets a fresh player, whom it is offered to start over with. The player that
/// the calling device had is left without a device; nothing of either account is overwritten.
void MoveToCallingDevice(const Call& call, const Player& account) {
  if (IsOwnDevice(call, account.id)) return;

  const std::string formerDevice =
      call.db.Query("SELECT device FROM players WHERE id = ?", {account.id}).at(0).Text("device");
  call.db.Execute("DELETE FROM tokens WHERE player_id IN (?, (SELECT id FROM players WHERE device = secret_hash(?)))",
                  {account.id, DeviceId(call)});
  call.db.Execute("UPDATE players SET device = NULL WHERE device = secret_hash(?)", {DeviceId(call)});
  call.db.Execute("UPDATE players SET device = secret_hash(?), state = ? WHERE id = ?",
                  {DeviceId(call), static_cast<int>(DeviceState::kLinked), account.id});
  if (formerDevice.empty()) return;
  call.db.Execute("UPDATE players SET device = ?, state = ? WHERE id = ?",
                  {formerDevice, static_cast<int>(DeviceState::kOnOtherDevice), CreatePlayer(call)});
}

/// The five fields that the takeover and recovery replies begin with.
std::string AccountRecord(const Player& player) {
  return fmt::format("{}%%%%{}%%%%{}%%%%{}%%%%{}", player.id, player.email, player.emeralds, player.keys,
                     static_cast<int>(player.state));
}

Reply TakeOver(Call& call) {
  const std::optional<Player> account = FindPlayer(call, call.Int("id"));
  if (!account) throw ScriptError(ErrorCode::kNotFound, "no such player");
  if (!IsOwnDevice(call, account->id)) {
    RequirePlayer(call, "idnewphone");
    RequireAccessTo(call, *account);
    MoveToCallingDevice(call, *account);
  }
  return AccountRecord(FindPlayer(call, account->id).value()) + "%%%%null";
}

Reply StartOver(Call& call) {
  const Player player = RequirePlayer(call, "id");
  const int state = StateField(call);
  if (player.state != DeviceState::kOnOtherDevice) return static_cast<int>(player.state) == state ? "yes" : "no";
  call.db.Execute(
      "UPDATE players SET email = NULL, emeralds = ?, keys = ?, state = ?, login_day = 0, rewarded_on = 0 WHERE id = ?",
      {call.Int("bril", 0), call.Int("Kluchi", 0), state, player.id});
  return "yes";
}

Reply DeleteAccount(Call& call) {
  const int id = call.Int("id");
  if (call.Text("OurId").empty()) return "false1";
  if (FindPlayer(call, id) && !IsOwnDevice(call, id)) return "false2";
  call.db.Execute("DELETE FROM players WHERE id = ?", {id});
  return "true";
}

// Recovery by a mailed token.

std::string NewRecoveryToken(const Call& call) {
  std::string token(kRecoveryTokenLength, ' ');
  for (char& c : token) c = kRecoveryAlphabet[call.random.Below(kRecoveryAlphabet.size())];
  return token;
}

/// The letter's subject and its line before the token, which names the minutes.
struct RecoveryLetter {
  const char* subject;
  const char* lead;
};

/// In the language that the player plays in, as the game says with "lang"; English for any other.
RecoveryLetter RecoveryLetterIn(const std::string& lang) {
  if (lang == "ru") return {"Ваш аккаунт в Фейблвике", "Этот код действует один раз, в течение {} минут:"};
  return {"Your Fablewick account", "This code works once, for {} minutes:"};
}

/// The letter goes out only once the token that it holds is stored, and never for an ask that is refused.
void MailRecoveryToken(const Call& call, const Player& account, const std::string& token) {
  const std::filesystem::path outbox = call.options.dataFolder / "outbox";
  std::filesystem::create_directories(outbox);
  std::filesystem::permissions(outbox, std::filesystem::perms::owner_all);
  const RecoveryLetter words = RecoveryLetterIn(call.OptionalText("lang").value_or(""));
  const std::string letter =
      fmt::format("To: {}\nSubject: {}\nMIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\n\n", account.email,
                  words.subject) +
      fmt::format(fmt::runtime(words.lead), kRecoveryLifetimeSeconds / 60) + "\n\n" + token + "\n";
  call.SendFile(outbox / fmt::format("{}-{}.eml", call.now, account.id), letter);
}

int AsksSince(const Call& call, const std::string& subject, int windowSeconds) {
  return call.db
      .QueryOne("SELECT count(*) AS asks FROM recovery_asks WHERE subject = ? AND asked_at > ?",
                {subject, call.now - windowSeconds})
      .value()
      .Int("asks");
}

/// Counts the ask, unless the device or the address has had its share; then the reply is "timeIsNotUp".
bool AdmitRecoveryAsk(const Call& call, const std::string& device, const std::optional<Player>& account) {
  const std::string address = account ? "address " + account->email : "";
  if (AsksSince(call, device, kAskWindowSeconds) >= kAsksPerDevice) return false;
  if (account && AsksSince(call, address, kLetterWindowSeconds) >= kLettersPerAddress) return false;
  call.db.Execute("DELETE FROM recovery_asks WHERE asked_at <= ?", {call.now - kLetterWindowSeconds});
  call.db.Execute("INSERT INTO recovery_asks (subject, asked_at) VALUES (?, ?)", {device, call.now});
  if (account) call.db.Execute("INSERT INTO recovery_asks (subject, asked_at) VALUES (?, ?)", {address, call.now});
  return true;
}

Reply SendRecoveryToken(Call& call) {
  const Player asking = RequirePlayer(call, "id");
  const std::optional<Player> account = FindPlayerByEmail(call, call.Text("email"));
  if (account && call.db.QueryOne("SELECT 1 FROM recoveries WHERE player_id = ? AND sent_at > ?",
                                  {account->id, call.now - kRecoveryPauseSeconds})) {
    return "timeIsNotUp";
  }
  if (!AdmitRecoveryAsk(call, "device " + std::to_string(asking.id), account)) return "timeIsNotUp";
  if (!account) return "inMainDBIsNotFoundEmail";

  const std::string token = NewRecoveryToken(call);
  call.db.Execute("REPLACE INTO recoveries (player_id, hash, sent_at) VALUES (?, secret_hash(?), ?)",
                  {account->id, token, call.now});
  MailRecoveryToken(call, *account, token);
  return "true";
}

Reply RecoveryRecord(const Call& call, int accountId) {
  const Player account = FindPlayer(call, accountId).value();
  return fmt::format("{}%%%%{}%%%%null", AccountRecord(account), account.isBlocked ? 3 : 0);
}

Reply CheckRecoveryToken(Call& call) {
  const int askingId = call.Int("id");
  const std::optional<Player> account = FindPlayerByEmail(call, call.Text("email"));
  if (!account) return "playerWithTokenWasNotFound";
  const auto recovery =
      call.db.QueryOne("SELECT * FROM recoveries WHERE player_id = ? AND hash = secret_hash(upper(trim(?)))",
                       {account->id, call.Text("token")});
  if (!recovery) return "playerWithTokenWasNotFound";

  if (const int usedBy = recovery->Int("used_by")) {
    // A device that still asks under the id it had before has not heard the first answer.
    const bool isRepeat = usedBy == askingId && usedBy != account->id && IsOwnDevice(call, account->id);
    return isRepeat ? RecoveryRecord(call, account->id) : "tokenIsInput";
  }
  if (call.now > recovery->Int64("sent_at") + kRecoveryLifetimeSeconds) return "tokenIsObsolete";

  RequirePlayer(call, "id");
  call.db.Execute("UPDATE recoveries SET used_by = ? WHERE player_id = ?", {askingId, account->id});
  MoveToCallingDevice(call, *account);
  return RecoveryRecord(call, account->id);
}

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS sign_ins (
    device TEXT PRIMARY KEY,
    owner_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    expires_at INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS recoveries (
    player_id INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    hash TEXT NOT NULL,
    sent_at INTEGER NOT NULL,
    used_by INTEGER);
  CREATE TABLE IF NOT EXISTS recovery_asks (subject TEXT NOT NULL, asked_at INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS recovery_asks_by_subject ON recovery_asks (subject, asked_at))";

const ScriptFamily kFamily(kSchema, {
                                        ScriptFamily::Reading("0211Php/LoadBlockAccount.php", LoadBlock),
                                        ScriptFamily::Reading("0211Php/LoadProverkatelefona.php", LoadDeviceState),
                                        {"0211Php/Proverkaemail.php", CheckEmail},
                                        {"0211Php/VstavitEmail.php", LinkEmail},
                                        {"0211Php/ZamenitDelemailoldPhone.php", UnlinkEmail},
                                        {"0211Php/LoadAllFromOldNew.php", TakeOver},
                                        {"0211Php/AllObnulitoldtelefonUps.php", StartOver, kOldSaveBody},
                                        {"0211Php/DeleteAccount.php", DeleteAccount},
                                        {"0211Php/accountRecovery/GetSetAccountRecovery.php", SendRecoveryToken},
                                        {"0211Php/accountRecovery/CheckToken.php", CheckRecoveryToken},
                                    });

}  // namespace
}  // namespace localserver
