#pragma once

#include <filesystem>
#include <string>

#include "engine/async/Task.h"
#include "engine/render/Bitmap.h"

/// Saves pictures to the device's gallery. A `name` has no extension.
namespace game::TextureDownloader {

/// Asks for the player's leave first.
engine::Task<> SaveImage(engine::Bitmap picture, std::string name);
engine::Task<> SaveToGallery(engine::Bitmap picture, std::string name);

/// Where the file is written before the gallery takes it. A name may come from the server, so this
/// throws for one that could lead out of that folder.
std::filesystem::path GetPath(const std::string& name);

}  // namespace game::TextureDownloader
