#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Something that the player operates, and that can be told to ignore them for a while.
class Control : public Component {
 public:
  static void Describe(Schema<Control>& schema);

  /// Its own switch.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Running and interactable, and in no group that forbids it.
  bool CanBeUsed() const;

 private:
  bool _interactable = true;
};

}  // namespace engine
