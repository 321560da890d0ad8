#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/wardrobe/screens/NpcLooks.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class IL10nService;
class InventoryScrypt;
class MyInk;
class ProgressService;
class VklichitGarderobGame;

/// The in-story wardrobe's second mode, which dresses a character whose look was won on the fortune wheel
/// ("roulette"). The choice goes into the script's variables, and is saved with them.
class ChooseNpcFromRoulette : public engine::Component {
  using NodeRef = engine::Ref<engine::Node>;

 public:
  static void Describe(engine::Schema<ChooseNpcFromRoulette>& schema);

  /// Says which of the wheel's characters the next opening is for.
  void whatNum(int num);
  /// Takes over the wardrobe's controls and opens the chooser.
  void ClickOnBtn();
  void OpenWardrobeNPC() { StartOpenWardrobeNPC(); }
  void nextLookNpc() { StepLook(true); }
  void previousLookNpc() { StepLook(false); }
  /// Dresses the character in the shown look and goes back to the hero.
  void ExitFromChooseNpc();

 protected:
  void OnDisable() override;

 private:
  enum class Mode { Hero, Switching, Character };

  engine::Routine StartOpenWardrobeNPC();
  engine::Routine StartExitFromChooseNpc();
  engine::Routine StepLook(bool forward);
  engine::Routine ShowLook();
  void TellStoryOfLook(const NpcLook& look);

  void ShowCharacterControls(bool isShown);
  void SetWardrobeButtonsUsable(bool isUsable);
  void HideFilter();
  void RestoreFilter();

  engine::Inject<IL10nService> _l10nService;
  engine::Inject<ProgressService> _progressService;
  engine::Ref<MyInk> myInk;
  engine::Ref<InventoryScrypt> inventoryScrypt;
  engine::Ref<VklichitGarderobGame> vklichitGarderob;  ///< The wardrobe's panel.
  engine::Ref<engine::Text> textNameNpc;
  NodeRef PanelMainMenuInWardrobe, PanelMainGarderobNpc;  ///< The hero's part of the panel, and the character's.
  NodeRef BtnVihodFromWardrobe, BtnVihodFromNpcWardrobe;  ///< The exit of each.
  std::vector<engine::Ref<engine::Button>> arrayBtnInWardrobe;
  engine::Controller _lookEntry;

  int whatNumInRouletteInInventoryScript = 0;  ///< The character's number on the wheel.
  int NumLookNpcInRoulette = 0;                ///< The shown look.
  std::vector<NpcLook> _looks;
  Mode _mode = Mode::Hero;
  bool btnBuyedAvailable0 = false, btnBuyedAvailable1 = false;  ///< Which filter buttons were shown before.
};

/// Shows a character's button only once the look has been won.
class NpsFromRoulette : public engine::Component {
 public:
  static void Describe(engine::Schema<NpsFromRoulette>& schema);

  /// Gives the button the picture of a won or of a missing look.
  void ChooseNpc();

 protected:
  void OnEnable() override;

 private:
  bool IsClaimed() const;

  engine::Inject<ProgressService> _progressService;
  engine::Ref<MyInk> myInk;
  engine::Ref<engine::Image> thisBtn;
  std::array<std::shared_ptr<engine::Sprite>, 2> spritesOnBtn;  ///< Not won, won.
  int numInJson = 0;                                            ///< The character's number on the wheel.
};

}  // namespace game
