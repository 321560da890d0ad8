#pragma once

namespace game {

class IAdService {
 public:
  virtual ~IAdService() = default;

  /// Starts the advertising network without waiting for it.
  virtual void Init() = 0;
};

}  // namespace game
