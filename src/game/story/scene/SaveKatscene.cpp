/*
 * Treats a cut-scene according to the host that shows it: in the story it is recorded as seen, in
 * the viewer and the old gallery's large view its first object's animator is stopped, and in that
 * large view masking goes as well. OnEnable makes the choice, and CutSceneVariant works out the id
 * when it depends on face, eyes and hair colour.
 */
#include "game/story/scene/SaveKatscene.h"

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/TemplateHost.h"

namespace game {
namespace {
constexpr std::string_view kNoId = "null";
constexpr const char* kOldGalleryViewKey = "OneKat";
constexpr int kLargeView = 2;
}  // namespace

void HairForKat::Describe(engine::Schema<HairForKat>& schema) { schema.Field("numKatHair", &HairForKat::numKatHair); }

void EyesForKat::Describe(engine::Schema<EyesForKat>& schema) {
  schema.Field("numKatFace", &EyesForKat::numKatFace);
  schema.Field("numKatEyes", &EyesForKat::numKatEyes);
  schema.Field("numKatIfNumFaceAndNumEyesAndNumHair", &EyesForKat::numKatIfNumFaceAndNumEyesAndNumHair);
}

// The first record sets the shape for all: a single record goes by hair alone, eye ids by face and
// eyes, no hair lists by face, one list by face and hair, several by all three. With two hair
// lists, face 2, eyes 1 and hair 0 read entry 0 of list 1 in record 2. An index outside its list
// throws.
std::string CutSceneVariant(const std::vector<EyesForKat>& byFace, int face, int eyes, int hairColor) {
  const EyesForKat& shape = byFace.at(0);
  if (byFace.size() == 1) return shape.numKatIfNumFaceAndNumEyesAndNumHair.at(0).numKatHair.at(hairColor);

  const EyesForKat& record = byFace.at(face);
  if (!shape.numKatEyes.empty()) return record.numKatEyes.at(eyes);
  const std::size_t hairLists = shape.numKatIfNumFaceAndNumEyesAndNumHair.size();
  if (hairLists == 0) return record.numKatFace;
  return record.numKatIfNumFaceAndNumEyesAndNumHair.at(hairLists > 1 ? eyes : 0).numKatHair.at(hairColor);
}

REGISTER_COMPONENT(SaveKatscene);

void SaveKatscene::Describe(engine::Schema<SaveKatscene>& schema) {
  schema.Field("numKatScene", &SaveKatscene::numKatScene);
  schema.Field("numKatIfNumFaceAndNumEyes", &SaveKatscene::numKatIfNumFaceAndNumEyes);
  schema.Field("objects", &SaveKatscene::objects);
  schema.Field("ParticleObjects", &SaveKatscene::ParticleObjects);
}

void SaveKatscene::OnEnable() {
  const TemplateHost host = CurrentTemplateHost();
  engine::LogInfo("{}: {}", pref::kTemplateHost, static_cast<int>(host));
  if (host == TemplateHost::Story) Record();
  if (host == TemplateHost::CutSceneViewer) HoldStill();
  if (host == TemplateHost::OldGallery && engine::Prefs().GetInt(kOldGalleryViewKey) == kLargeView) {
    HoldStill();
    Unmask();
  }
}

void SaveKatscene::Record() {
  const auto myInk = MyInk::Find();
  if (!myInk) return;
  if (!numKatIfNumFaceAndNumEyes.empty()) {
    const InkVariables vars = myInk->Vars();
    numKatScene = CutSceneVariant(numKatIfNumFaceAndNumEyes, vars.Int(InkVar::kFace), vars.Int(InkVar::kEyes),
                                  vars.Int(InkVar::kHairColor));
  }
  // Has to come before the parsing below, since this id is not a number.
  if (numKatScene == kNoId) return;
  auto& seen = _progressService->GetStoryDataInfo(myInk->LVL).Data->Cutscenes;
  // The file is saved only when the insertion reports a new id, so a repeated viewing does not
  // write it again.
  if (seen.insert(engine::ParseInt(numKatScene))) myInk->SaveFilejson();
}

void SaveKatscene::HoldStill() {
  if (const auto animator = objects.empty() ? nullptr : objects.front()->Get<engine::Animator>())
    animator->SetEnabled(false);
}

void SaveKatscene::Unmask() {
  for (const auto& nodes : {objects, ParticleObjects}) {
    for (const auto& node : nodes) {
      if (const auto drawable = node->Get<engine::Drawable>()) drawable->masking = engine::Masking::None;
    }
  }
}

}  // namespace game
