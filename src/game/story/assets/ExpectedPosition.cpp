#include "game/story/assets/ExpectedPosition.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/server/IGameApiClient.h"
#include "game/server/endpoints/LogInfoEndpoint.h"
#include "game/story/controller/StoryKeys.h"

namespace game {
namespace {

engine::Task<> SendEndLog(std::string text) {
  try {
    co_await engine::Inject<IGameApiClient>()->LogInfo().LogInfo(engine::Prefs().GetInt(pref::kPlayerId), text);
  } catch (const std::exception&) {
    engine::LogInfo("stat no send 1");
  }
}

}  // namespace

void ReportUnexpectedPosition(ChapterPosition position, int checkPoint) {
  engine::Preferences& prefs = engine::Prefs();
  if (position.story != kStoryWithPositionCheck || !prefs.HasKey(pref::kExpectedPosition)) return;
  const std::string expected = prefs.GetString(pref::kExpectedPosition);
  const std::string actual = fmt::format("{}-{}-{}", position.story, position.book, position.chapter);
  if (expected == actual) return;
  SendEndLog(fmt::format("{}__{}_SohranenieVKonceGlavi_{}", expected, actual, checkPoint));
  prefs.DeleteKey(pref::kExpectedPosition);
}

}  // namespace game
