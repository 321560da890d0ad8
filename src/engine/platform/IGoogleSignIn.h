#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/platform/Phone.h"

namespace engine {

struct SignInOptions {
  std::string webClientId;
  bool requestEmail = false;
  bool requestIdToken = false;
};

struct SignInResult {
  enum class Outcome { SignedIn, Cancelled, Failed };

  Outcome outcome = Outcome::Failed;

  // When signed in.
  std::string userId;
  std::string email;
  std::string displayName;
  std::string idToken;

  // When failed.
  std::string errorStatus;
  std::string errorMessage;
};

/// The platform's sign-in for Google accounts. Its tasks end on the main thread.
class IGoogleSignIn {
 public:
  virtual ~IGoogleSignIn() = default;

  virtual void Configure(SignInOptions options) = 0;
  virtual bool IsConfigured() const = 0;
  /// 0 when the platform's services for it can be used.
  virtual int AvailabilityCode() const = 0;

  virtual Task<SignInResult> SignIn() = 0;
  /// Succeeds only for an account that is still signed in.
  virtual Task<SignInResult> SignInSilently() = 0;
  virtual void SignOut() = 0;
  /// Also withdraws the game's access to the account.
  virtual void Disconnect() = 0;
};

}  // namespace engine
