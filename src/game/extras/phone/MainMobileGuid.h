#pragma once

#include <memory>
#include <string>

#include "game/extras/phone/MainMobile.h"

namespace engine {
class Template;
}

namespace game {

class NewScrollSwipe;

/// The phone's guide: a carousel of picture cards, one for each guide text that the story has written, which opens
/// again on the card that was centred when it closed.
class MainMobileGuid : public PhonePage {
 public:
  static constexpr std::string_view FIRST_ELEMENT = "LastDescriptionNumber";
  static constexpr std::string_view VARIABLE_DESCRIPTION = "GuidDescription";
  static constexpr std::string_view NAME_SPRITE = "Story20GuidSprite";

  static void Describe(engine::Schema<MainMobileGuid>& schema);

  void Fill() override { Initialize(); }
  void Initialize();

 private:
  void OnDisable() override;
  void CreateCardsInGuid(const std::string& description, int index);
  MyInk& Story();

  engine::Ref<game::MyInk> MyInk;
  std::shared_ptr<engine::Template> Template;
  std::string VariableFromInkZero;  ///< A variable that every opening sets to "0".
  engine::Ref<NewScrollSwipe> _newScrollSwipe;
  engine::Ref<engine::Node> _noCards;  ///< Shown while the guide has no card.
  bool _isOpen = false;
};

}  // namespace game
