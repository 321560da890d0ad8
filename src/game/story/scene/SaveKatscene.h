#pragma once

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace game {

class ProgressService;

/// Cut-scene ids by hair colour.
struct HairForKat {
  static void Describe(engine::Schema<HairForKat>& schema);

  std::vector<std::string> numKatHair;
};

/// The ids of a cut-scene's variants with one face: a single one, or by eyes, or by eyes and hair.
struct EyesForKat {
  static void Describe(engine::Schema<EyesForKat>& schema);

  std::string numKatFace;
  std::vector<std::string> numKatEyes;
  std::vector<HairForKat> numKatIfNumFaceAndNumEyesAndNumHair;  ///< By eyes, or one entry for all.
};

/// The id of the variant with that look. The first record's shape counts for all; a number outside the table throws.
std::string CutSceneVariant(const std::vector<EyesForKat>& byFace, int face, int eyes, int hairColor);

/// Sits on every cut-scene ("kat-scene"). In a story it records the variant as seen, for the gallery.
class SaveKatscene : public engine::Component {
 public:
  static void Describe(engine::Schema<SaveKatscene>& schema);

  std::string numKatScene;                            ///< The id, when there are no variants; "null" for none.
  std::vector<EyesForKat> numKatIfNumFaceAndNumEyes;  ///< The variants, by face.
  std::vector<engine::Ref<engine::Node>> objects;     ///< The pictures; the first carries the animator.
  std::vector<engine::Ref<engine::Node>> ParticleObjects;

 protected:
  void OnEnable() override;

 private:
  void Record();
  void HoldStill();
  void Unmask();

  engine::Inject<ProgressService> _progressService;
};

}  // namespace game
