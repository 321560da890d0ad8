#pragma once

#include <filesystem>
#include <string>

#include "localserver/Request.h"

namespace localserver {

/// The file at `path` below `folder`. A path that would leave the folder is not found.
Reply ServeContentFile(const std::filesystem::path& folder, const std::string& path);

}  // namespace localserver
