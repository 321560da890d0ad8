#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/extras/phone/MainMobile.h"

namespace engine {
class Template;
class Text;
}  // namespace engine

namespace game {

class PhoneSmsMessage;

/// The phone's messages: a contact for each conversation the hero has had, and, on a tap, that conversation to read
/// again. The contacts rest while a conversation slides in or out, until its bubbles are gone.
class MainMobileSms : public PhonePage {
 public:
  static constexpr std::string_view NAMES = "NamesInContacts";
  static constexpr std::string_view DATA = "NpcDataSms";
  static constexpr std::string_view AVATAR = "NpcAvatar";
  static constexpr float SPEED_SHOW_PHONE_SMS = 0.3f;
  static constexpr float SPEED_HIDE_PHONE_SMS = 0.3f;

  static void Describe(engine::Schema<MainMobileSms>& schema);

  void Fill() override { ShowContacts(); }
  void ShowContacts();
  void ShowOldMessages(int id) { ShowSmsWithNpc(id); }
  /// Bound to the conversation's back button.
  void CloseSms();

  std::vector<std::string> Names;

 private:
  void OnDisable() override;
  void CreateBtnView(const engine::Ref<engine::Node>& button, const std::string& name, int id);
  engine::Routine ShowSmsWithNpc(int id);
  engine::Routine HideSms();
  MyInk& Story();

  engine::Ref<game::MyInk> _myInk;
  std::shared_ptr<engine::Template> _templateContacts;
  engine::Ref<engine::Node> _parentForContacts;
  engine::Ref<engine::Node> _panelSmsWithNpc;
  std::shared_ptr<engine::Template> _templateSms;
  engine::Ref<engine::Node> _parentSmsWithNpc;
  engine::Controller _hidePanelAnimator;
  engine::Controller _showPanelAnimator;
  engine::Ref<engine::Text> _nameNpc;
  bool _isBusy = false;  ///< A conversation slides, or its bubbles are still there.
};

}  // namespace game
