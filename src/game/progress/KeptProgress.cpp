#include "game/progress/KeptProgress.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "game/core/JsonUtils.h"

namespace game {
namespace {

std::filesystem::path KeptProgressPath() {
  return engine::Get<engine::AppInfo>().RequireDataFolder() / kKeptProgressFile;
}

}  // namespace

// The name is the player's to change from any device, and is left out.
std::string VersionOf(const Slot& slot) {
  return engine::HashOf(
      fmt::format("{}\n{}\n{}\n{}", slot.Book, slot.Chapter, static_cast<int>(slot.StoryStatus), slot.ProgressJson()));
}

// The active slot is left out: switching it changes the server's record without handing the record back.
std::string VersionOf(const StoryDataInfo& story) { return engine::HashOf(story.DataJson()); }

KeptStanding Judge(const std::string& keptVersion, const std::string& baseVersion, const std::string& serverVersion) {
  if (serverVersion == keptVersion) return KeptStanding::Taken;
  if (serverVersion == baseVersion) return KeptStanding::Newer;
  return KeptStanding::Overtaken;
}

std::optional<KeptProgress> ReadKeptProgress() {
  const std::filesystem::path path = KeptProgressPath();
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) return std::nullopt;
  try {
    return JsonUtils::Parse<KeptProgress>(*text, JsonReading::kStrict);
  } catch (const JsonError& error) {
    engine::SetAsideDamagedFile(path, error.what());
    return std::nullopt;
  }
}

void WriteKeptProgress(const KeptProgress& kept) {
  const std::filesystem::path path = KeptProgressPath();
  if (!kept.marks.empty()) return engine::WriteFileAtomically(path, JsonUtils::ToJson(kept));
  engine::RemoveFileDurably(path);
}

}  // namespace game
