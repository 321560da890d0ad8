#pragma once

#include <cstdint>
#include <string_view>

#include "ContentTree.h"

namespace pugi {
class xml_node;
}

namespace pack {

/// The widest and tallest picture that the game shows: within the texture size that every phone it runs on takes, and
/// well over the screen's 2400 pixels, so that a place can be wider than the screen.
inline constexpr int kLargestPictureSide = 4096;
/// Far more than any asset needs: a long piece of music takes a few megabytes.
inline constexpr std::uintmax_t kLargestAssetBytes = 32 << 20;

/// Refuses a file that is far too large to be an asset.
void CheckAssetSize(const SourceFile& file);

/// Refuses a PNG or JPEG that the game cannot decode or that is too large to show, reading it as the game will.
void CheckPicture(std::string_view bytes);

/// Refuses an SVG whose rendering at `zoom` would be too large to show, before it is rendered.
void CheckSvgSize(const pugi::xml_node& root, double zoom);

}  // namespace pack
