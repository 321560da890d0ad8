#pragma once

#include <string>
#include <vector>

#include "game/extras/ExtrasPanel.h"

namespace engine {
class Button;
}

namespace game {

class EnlargedView;

/// Story 22's amulet trees: a tree whose entries appear as the story reveals them. Tapping one lays its card over the
/// tree, with its picture enlarged and its description from the script. It writes nothing back.
class AmuletTrees : public ExtrasPanel {
 public:
  static void Describe(engine::Schema<AmuletTrees>& schema);

  void Open() { OpenPanel(); }
  /// Bound to entry `Id`'s button.
  void OpenDescription(int Id);
  void CloseDescription();
  void Exit() { ClosePanel(); }

 protected:
  void Prepare() override;
  void ShowFirstView() override;
  void HideViews() override;

 private:
  /// The entries, each a button with its picture on a child named Icon and its name on one named Label; an entry's
  /// index is its number in the script's names.
  std::vector<engine::Ref<engine::Button>> GoButtons;
  /// Followed by an entry's number: "1" shows the entry.
  std::string _variableTurnOffFromInk;
  /// Followed by an entry's number: its description.
  std::string _variableDescriptionFromInk;
  engine::Ref<engine::Node> _canvasTree;
  engine::Ref<EnlargedView> _canvasDescription;
};

}  // namespace game
