#pragma once

#include "game/core/Device.h"
#include "game/server/ApiEndpoint.h"

namespace game {

/// Which avatars and covers a player owns, as flags joined by "-". A reply of "false1" or "false2" is a refusal.
class AvatarProfileEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;

  /// "avatars####covers", or "1-1" for a player who had no record yet.
  engine::Task<std::string> LoadAvatars(int playerId) const {
    return Post("0211Php/PhpSaveLoadPlayerAvatarsCovers.php", {{"UserId", playerId}});
  }
  engine::Task<std::string> SaveAvatars(const std::string& playerId, const std::string& avatars) const {
    return Post("0211Php/PhpSaveAvatars.php", {{"UserId", playerId}, {"buyedAvatars", avatars}, {"OurId", DeviceId()}});
  }
};

class CoversEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;

  engine::Task<std::string> SaveCovers(const std::string& playerId, const std::string& covers) const {
    return Post("0211Php/PhpSaveCovers.php", {{"UserId", playerId}, {"buyedCover", covers}, {"OurId", DeviceId()}});
  }
};

}  // namespace game
