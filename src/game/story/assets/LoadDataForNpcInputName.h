#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/di/Container.h"
#include "game/story/assets/DataForWardrobeInitializer.h"

namespace game {

class IL10nService;

struct ActorInputName;
struct InputName;

/// Writes the names that the player has typed for characters back into the level table, which every scene loads anew.
class LoadDataForNpcInputName : public IDataForWardrobeInitializer {
 public:
  void Init(MyInk& myInk) override;

 private:
  /// A name for one character, who takes another entry's figure.
  void InputNameNPC(ActorInputName& record);
  /// A name for several looks of one character, each of which gets its position appended.
  void NameAllLooks(int number, const InputName& input, const ActorInputName& record);
  void NameLooksFromScript(const InputName& input, const ActorInputName& record);
  void NameFamiliar(ActorInputName& record);
  void CopyCharacter(const ActorInputName& record);
  bool WasVisited(const std::string& knot) const;
  /// The cast's names in the current language.
  std::vector<std::string>& Names() const;

  engine::Inject<IL10nService> _l10nService;
  engine::Ref<MyInk> _myInk;
};

}  // namespace game
