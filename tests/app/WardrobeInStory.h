/*
 * Fixture shared by the wardrobe tests: it brings a story to the appearance choice or past it,
 * sets script variables as the story would, and reads what the hero wears. Open combines
 * OpenAppearanceChoice and Dress. FindScene fills myInk and inventory, so a test that starts its
 * story by itself has to call it before using them.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Player.h"
#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/NonReplaceableThingsConstructor.h"
#include "game/wardrobe/data/WardrobeVariableStateHandlerConstructor.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

/// The real game with the hero dressed, for the rules that no released story reaches by taps.
class WardrobeInStory : public testing::Test {
 protected:
  enum class Script { Indexed, Legacy };

  void Open(int story, Script script = Script::Indexed) {
    OpenAppearanceChoice(story, script);
    Dress();
  }

  void OpenAppearanceChoice(int story, Script script = Script::Indexed) {
    player.Play(fmt::format("story script {} tests/play/ink/purchases.ink", story));
    // Has to stand between the two commands: the first puts the script in place, the second opens
    // it, and the change must be in the file by then.
    if (script == Script::Legacy) HideVariable(story, InkVar::kIndexedWardrobe);
    player.Play(fmt::format("story open {}\nread until Appearance/Done\nwait 1", story));
    FindScene();
  }

  void FindScene() {
    myInk = MyInk::Find();
    inventory = myInk->inventoryScrypt;
  }

  void Dress() { player.Play("tap Appearance/Done\nuntil \"Dressed.\"\nwait 3"); }
  void OpenWardrobe() { player.Play("include tests/play/common/open-wardrobe.play"); }

  // Replaces each occurrence of the name in the compiled story, even inside a longer name. The
  // reading stream is a temporary that closes at the end of its statement, before the same file is
  // opened for writing and emptied.
  void HideVariable(int story, std::string_view name) {
    const auto file = player.HostFolder() / fmt::format("ink/{}/en.json", story);
    std::stringstream compiled;
    compiled << std::ifstream(file).rdbuf();
    std::ofstream(file) << engine::ReplaceAll(compiled.str(), name, "hidden");
  }

  /// Does what a line does that sets the variable.
  template <class Value>
  void Line(std::string_view variable, const Value& value) {
    myInk->Vars().Set(variable, value);
    // The handlers come after Set because they act on the value just stored; the second of waiting
    // lets the resulting change of clothes arrive.
    WardrobeVariableStateHandlerConstructor(*myInk).Run();
    myInk->NonReplaceableThingsConstructor->Check();
    player.Wait(1);
  }

  // Needs a layer that shows something, as the result of Shown() is dereferenced.
  std::string Shown(OutfitType kind) { return inventory->Layer(kind).Shown()->Name(); }

  playtest::Player player{{}};
  engine::Inject<ProgressService> progress;
  engine::Ref<MyInk> myInk;
  engine::Ref<InventoryScrypt> inventory;
};

}  // namespace game
