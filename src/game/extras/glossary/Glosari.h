#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/extras/GlossaryData.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace game {

class IL10nService;
class MyInk;

/// The older item glossary of the early stories: six categories of collectible cards, unlocked by six Ink lists, each
/// shown as a carousel. It closes the menu itself, darkens with the shops' darkening and gives the story back as the
/// wardrobe does.
class Glosari : public engine::Component {
 public:
  static constexpr int kCategories = 6;
  static constexpr const char* kListPrefix = "itemCurrentNumberItem";

  static void Describe(engine::Schema<Glosari>& schema);

  void ShowGlosariPanel();
  void ShowItem(int index);
  void DisableItemCanvas();
  void HideGlosariPanel();

  /// The category's Ink list as last read, "0" before the first opening.
  const std::string& ListOf(int category) const { return itemCurrentNumberItem.at(category); }
  /// The category has a card: its list holds more than its placeholder.
  bool HasCard(int category) const { return itemsNumber.at(category) >= 2; }

 private:
  void UpdateAvailableNumber();
  void DisableAllItem();
  engine::Routine OpenGlosari();
  engine::Routine CloseGlosari();
  engine::Routine SwitchViews(bool toItems);
  engine::Routine zapuskMotanieaftergarderobGame();

  engine::Ref<game::MyInk> myInk;
  std::vector<engine::Ref<engine::Node>> itemsList;
  engine::Ref<engine::Node> glosariMainObject;
  engine::Ref<engine::Node> canvasItemObject;
  engine::Ref<engine::Button> glosariButton;  ///< The menu's button that opens it; by default the menu's `menuButton`.
  int menuButton = 1;
  engine::Ref<engine::AudioSource> glosariMusic;
  engine::Ref<engine::Node> bgGlosari;
  /// The categories' names by language, and the labels that show them: on the buttons, then on the pages.
  std::vector<LanguageForGlossary> categoryNames;
  std::vector<engine::Ref<engine::Text>> categoryLabels;
  engine::Inject<IL10nService> _l10nService;

  std::array<std::string, kCategories> itemCurrentNumberItem{"0", "0", "0", "0", "0", "0"};
  std::array<int, kCategories> itemsNumber{};
  bool _isOpen = false;
};

}  // namespace game
