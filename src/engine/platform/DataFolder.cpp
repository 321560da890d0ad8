#include "engine/platform/DataFolder.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/scene/World.h"

namespace engine {

DataFolderError EndForUnwritablePart(const std::filesystem::path& part, std::string_view reason) {
  DataFolderError error(fmt::format("cannot write to the data folder {}, at {}: {}", Get<AppInfo>().dataFolder.string(),
                                    part.string(), reason));
  LogError("{}", error.what());
  DataFolderFailure& failure = Get<DataFolderFailure>();
  if (!failure.error) failure.error = error;
  World::Current().RequestQuit();
  return error;
}

}  // namespace engine
