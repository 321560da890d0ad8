/*
 * Checks the position of one story against the one stored in the preferences, and sends diagnostic
 * text to the server.
 */
#include "game/story/assets/ExpectedPosition.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/server/IGameApiClient.h"
#include "game/server/ServerTrouble.h"
#include "game/server/endpoints/LogInfoEndpoint.h"
#include "game/story/controller/StoryKeys.h"

namespace game {

std::optional<std::string> TakePositionReport(ChapterPosition position, int checkPoint) {
  engine::Preferences& prefs = engine::Prefs();
  if (position.story != kStoryWithPositionCheck || !prefs.HasKey(pref::kExpectedPosition)) return std::nullopt;

  const std::string expected = prefs.GetString(pref::kExpectedPosition);
  const std::string actual = fmt::format("{}-{}-{}", position.story, position.book, position.chapter);
  // A match keeps the key, so later checkpoints can still compare. Only a mismatch deletes it,
  // which is what limits the report to one.
  if (expected == actual) return std::nullopt;

  prefs.DeleteKey(pref::kExpectedPosition);
  // Expected "10-1-3", actual "10-2-0" and checkpoint 2 give
  // "10-1-3__10-2-0_SohranenieVKonceGlavi_2".
  return fmt::format("{}__{}_SohranenieVKonceGlavi_{}", expected, actual, checkPoint);
}

// `text` is the coroutine's own copy, but `failureNote` is a bare pointer and must stay valid
// until the request ends, as a literal does.
engine::Task<> SendDiagnosticLine(std::string text, const char* failureNote) {
  try {
    co_await engine::Inject<IGameApiClient>()->LogInfo().LogInfo(engine::Prefs().GetInt(pref::kPlayerId), text);
  } catch (const std::exception& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);
    engine::LogInfo("{}", failureNote);
  }
}

}  // namespace game
