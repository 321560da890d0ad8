#pragma once

namespace game {

class IGoogleSignInService {
 public:
  virtual ~IGoogleSignInService() = default;

  /// Tells the platform's sign-in that the game wants the address and the id token, and no more.
  virtual void Configure() = 0;
};

class GoogleSignInService : public IGoogleSignInService {
 public:
  void Configure() override;
};

}  // namespace game
