#pragma once

#include <string>
#include <vector>

#include "game/story/controller/ScenePart.h"

namespace game {

class IL10nService;
class ProgressService;
struct ActorInputName;

/// Gives the typed name to the hero, who is name 0, or to a character, and lets the story go on.
///
/// A speaker's name ends in "_" and a number, which the game does not show. A character with one entry in the level
/// table is named in a spare entry, which takes over the figure; one with several is renamed in each of them.
class InputNameConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// The confirmation. After a failure the panel stays open and can be confirmed again.
  engine::Routine DelaySaveInputName();

 private:
  /// An empty field stands for the name that its placeholder suggests.
  std::string TypedName() const;
  void SetOldElement(int number);
  void EnterNameNotEmpty(int number, const std::string& name);
  void EnterNameEmpty(int number);
  void NameSingle(int number, const std::string& name);
  void NameGroupMember(int number, int member, const std::string& name);
  void TakeOverFigure(int number);
  void ClosePanel();

  ActorInputName& Record(int number) const;
  /// The level table's entries that bear the name.
  const std::vector<int>& Entries(int number) const;
  bool IsGroup(int number) const { return Entries(number).size() > 1; }
  /// In the current language.
  std::vector<std::string>& SpeakerNames() const;

  engine::Inject<IL10nService> _l10nService;
  engine::Inject<ProgressService> _progressService;
};

}  // namespace game
