#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/extras/phone/MainMobile.h"

namespace engine {
class Template;
class Text;
}  // namespace engine

namespace game {

/// One row of the call log.
class MainPhoneBtnWhoCalled : public engine::Component {
 public:
  static void Describe(engine::Schema<MainPhoneBtnWhoCalled>& schema);
  void Data(const std::string& name, const std::string& time);

 private:
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _timeText;
};

/// The phone's call log, which the script alone writes: "name-time" for each call, joined by "&&".
class MainMobileWhoCalledEarlier : public PhonePage {
 public:
  static constexpr std::string_view WHO_CALLED = "WhoCalledEarlier";

  static void Describe(engine::Schema<MainMobileWhoCalledEarlier>& schema);

  void Fill() override { ShowWhoCalled(); }
  void ShowWhoCalled();

 private:
  void OnDisable() override;
  MyInk& Story();

  std::vector<engine::Ref<engine::Node>> AllCreatedCopies;
  engine::Ref<engine::Node> _whoCalled;
  engine::Ref<game::MyInk> _myInk;
  std::shared_ptr<engine::Template> _templateWhoCalled;
  engine::Ref<engine::Node> _parentForWhoCalled;
  engine::Ref<engine::Node> _emptyLog;  ///< Shown while the log has no row.
};

}  // namespace game
