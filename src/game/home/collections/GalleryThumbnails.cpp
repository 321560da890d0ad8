/*
 * Fills in a story's gallery thumbnails and opens the cut-scene behind one of them. Enabling
 * `ForMiniaturiInProfil` compares its cut-scene numbers with the player's progress and writes the
 * count into the gallery's heading. `ForOpenKatInProfil` passes the hero's look on through the
 * preferences, then has the gallery screen play the cut-scene. Both need `MainScriptInKatsScene`
 * to be registered in `NameSpaceMain` first.
 */
#include "game/home/collections/GalleryThumbnails.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/collections/MainScriptInKatsScene.h"
#include "game/progress/ProgressService.h"
#include "game/story/view/TemplateHost.h"

namespace game {
namespace {

constexpr auto kPressTime = 0.4s;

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
  // The two lists are matched by index, so `Go` must be at least as long as `NumberInArray`. With
  // numbers {0, 11, 12} and only 12 seen, `Go[2]` is shown, the count is 1 and the heading ends in
  // "(1)".
  for (size_t index = 0; index < NumberInArray.size(); ++index) {
    if (!seen.contains(NumberInArray[index])) continue;
    Go.at(index)->SetActive(true);
    ++count;
  }
  // Done after the loop, so the first entry ends up hidden even if the loop has just shown it.
  if (count > 0) Go.front()->SetActive(false);
  Gallery().textChooseHistory->SetText(fmt::format("{} ({})", Gallery().TitleOf(numHistory), count));
}

void ForOpenKatInProfil::Describe(engine::Schema<ForOpenKatInProfil>& schema) {
  schema.Field("numForChangeSkin", &ForOpenKatInProfil::numForChangeSkin);
  schema.Field("numForChangeHair", &ForOpenKatInProfil::numForChangeHair);
  schema.Field("nameOpenKat", &ForOpenKatInProfil::nameOpenKat).Required().Address();
  schema.Field("thisButton", &ForOpenKatInProfil::thisButton);
  schema.Handler("OpenKat", &ForOpenKatInProfil::OpenKat);
  schema.Handler("DisableAnimationOnBtn", &ForOpenKatInProfil::DisableAnimationOnBtn);
}

engine::Routine ForOpenKatInProfil::DisableAnimationOnBtn() {
  co_await engine::Wait(kPressTime);
  if (thisButton) thisButton->SetEnabled(false);
}

void ForOpenKatInProfil::OpenKat() const {
  engine::Preferences& prefs = engine::Prefs();
  // The two settings treat an empty value differently: an empty look keeps the stored one, while
  // an empty hair colour deletes the key, so that the last thumbnail's colour does not carry over.
  if (!numForChangeSkin.empty()) prefs.SetString(pref::kLookOutsideStory, numForChangeSkin);
  if (numForChangeHair.empty()) {
    prefs.DeleteKey(pref::kHairColorOutsideStory);
  } else {
    prefs.SetString(pref::kHairColorOutsideStory, numForChangeHair);
  }
  prefs.SetInt(pref::kTemplateHost, static_cast<int>(TemplateHost::CutSceneViewer));
  // Saved before the cut-scene starts loading, so the values are already in place when it is
  // created.
  prefs.Save();
  Gallery().PlayKatScene(nameOpenKat);
}

}  // namespace game
