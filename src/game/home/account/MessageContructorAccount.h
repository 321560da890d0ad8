#pragma once

#include "game/ui/dialogs/Messages.h"

namespace game {

/// The windows that tell how a recovery by e-mail went. Their buttons only close them.
class MessageContructorAccount {
 public:
  explicit MessageContructorAccount(MessagePlace place) : _place(std::move(place)) {}

  // After the address was sent.
  void Error() const { _place.Show(messages::kRecoveryError); }
  void ErrorNotFoundEmail() const { _place.Show(messages::kEmailNotFound); }
  void TimeIsNotUp() const { _place.Show(messages::kTimeIsNotUp); }

  // After the token was sent.
  void TokenIsInput() const { _place.Show(messages::kTokenIsInput); }
  void TokenIsObsolete() const { _place.Show(messages::kTokenIsObsolete); }
  void PlayerWithTokenWasNotFound() const { _place.Show(messages::kTokenNotFound); }
  void ErrorChechToken() const { Error(); }
  void DataRecovered() const { _place.Show(messages::kDataRecovered); }

 private:
  MessagePlace _place;
};

}  // namespace game
