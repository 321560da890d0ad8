#include "game/home/collections/GalleryThumbnails.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/collections/MainScriptInKatsScene.h"
#include "game/progress/ProgressService.h"

namespace game {
namespace {

MainScriptInKatsScene& Gallery() { return *engine::Get<NameSpaceMain>().mainScriptInKatsScene; }

}  // namespace

REGISTER_COMPONENT(ForMiniaturiInProfil);
REGISTER_COMPONENT(ForOpenKatInProfil);

void ForMiniaturiInProfil::Describe(engine::Schema<ForMiniaturiInProfil>& schema) {
  schema.Field("numHistory", &ForMiniaturiInProfil::numHistory).Required();
  schema.Field("NumberInArray", &ForMiniaturiInProfil::NumberInArray).Required();
  schema.Field("Go", &ForMiniaturiInProfil::Go).Required();
}

void ForMiniaturiInProfil::OnEnable() {
  const auto& seen = _progressService->GetCutScenes(numHistory);
  int count = 0;
  for (size_t index = 0; index < NumberInArray.size(); ++index) {
    if (!seen.contains(NumberInArray[index])) continue;
    Go.at(index)->SetActive(true);
    ++count;
  }
  if (count > 0) Go.front()->SetActive(false);
  Gallery().textChooseHistory->SetText(fmt::format("{} ({})", Gallery().TitleOf(numHistory), count));
}

void ForOpenKatInProfil::Describe(engine::Schema<ForOpenKatInProfil>& schema) {
  schema.Field("numForChangeSkin", &ForOpenKatInProfil::numForChangeSkin);
  schema.Field("numForChangeHair", &ForOpenKatInProfil::numForChangeHair);
  schema.Field("nameOpenKat", &ForOpenKatInProfil::nameOpenKat).Required().Address();
  schema.Handler("OpenKat", &ForOpenKatInProfil::OpenKat);
}

void ForOpenKatInProfil::OpenKat() const {
  engine::Preferences& prefs = engine::Prefs();
  if (!numForChangeSkin.empty()) prefs.SetString("numForChangeSkin", numForChangeSkin);
  if (numForChangeHair.empty()) {
    prefs.DeleteKey("numForHairColor");
  } else {
    prefs.SetString("numForHairColor", numForChangeHair);
  }
  prefs.SetInt("whatSceneForPrefab", 5);
  prefs.Save();
  Gallery().PlayKatScene(nameOpenKat);
}

}  // namespace game
