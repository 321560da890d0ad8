#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace engine {
class TextInput;
}

namespace game {

class IGameApiClient;
class MessageContructorAccount;
struct AccountRecord;

/// Recovers an account by its e-mail address in two steps: the server mails a token to the address,
/// and trades that token for the account.
class SinginWithEmail : public engine::Component {
 public:
  static void Describe(engine::Schema<SinginWithEmail>& schema);

  void OpenPanelEnterEmail();
  // A press while a check is running does nothing, since a token works only once.
  void SendEmailToCheck();
  void SendTokenToCheck();
  /// The panel opens at the address step next time.
  engine::Routine ClosePanelEnterEmail();

 private:
  engine::Task<> CheckAccountRecovery();
  engine::Task<> CheckToken();
  engine::Task<> RegainData(AccountRecord record, std::string address);
  engine::Routine GoToTokenStep();
  MessageContructorAccount Messages() const;

  engine::Inject<IGameApiClient> _apiClient;
  engine::Ref<engine::Node> _panel;
  engine::Ref<engine::Node> _addressStep;
  engine::Ref<engine::Node> _tokenStep;
  engine::Ref<engine::TextInput> _emailInput;
  engine::Ref<engine::TextInput> _tokenInput;
  std::shared_ptr<engine::Template> _messagePanel;
  engine::Controller _show;
  engine::Controller _hide;
  engine::Task<> _check;
};

}  // namespace game
