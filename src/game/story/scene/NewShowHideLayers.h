#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/story/view/InkBoundComponent.h"

namespace game {

class IGameLogger;

/// A location's switchable layers, which the script shows and hides with one flag each.
class NewShowHideLayers : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<NewShowHideLayers>& schema);

  /// Brings the layers to the line's flags, one after another. If any changes, `MyInk::izmeniliLiSloi` is up on
  /// return, and the line is started from here.
  engine::Routine ShowLayer();

  engine::Controller showLayer;
  engine::Controller hideLayer;
  engine::Controller showParticle;
  engine::Controller hideParticle;
  std::vector<engine::Ref<engine::Node>> objects;
  std::vector<int> numInInk;  ///< For each layer, 1 while it is shown.

 protected:
  void Apply(const InkVariables& vars) override;

 private:
  /// What the script wants of each layer; one without a flag stays as it is.
  std::vector<int> WantedStates() const;
  void Animate(std::size_t layer, bool shows);
  void GetNewNum(std::vector<int> states);
  void ReportFailure();

  engine::Inject<IGameLogger> _logger;
  bool izmeniliLiSloi = false;  ///< A layer has changed for this line.
};

}  // namespace game
