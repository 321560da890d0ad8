/*
 * Creates the helper objects that the controller works through, stores them in its shared
 * pointers, and hands the controller to the text template. OnStart runs BuildParts once LVL has
 * been read, because two parts take it as an argument and two more are chosen by it. WireTemplates
 * follows later in the same call, and the script download starts after both. Each part receives
 * the controller itself, so the parts can reach one another through its fields.
 */
#include "game/story/controller/MyInk.h"
#include "engine/scene/Template.h"
#include "game/minigames/MiniGamesConstructor.h"
#include "game/stats/StoryStatsInitializer.h"
#include "game/stats/StoryStatsStartInitializer.h"
#include "game/story/assets/LoadAssetsOnStartStory.h"
#include "game/story/controller/EndChapterConstructor.h"
#include "game/story/controller/EndStoryConstructor.h"
#include "game/story/controller/LoadingWalkthroughDataConstructor.h"
#include "game/story/controller/MessageContructor.h"
#include "game/story/controller/SaveJsonToServerConstructor.h"
#include "game/story/controller/ShopResourcesConstructor.h"
#include "game/story/controller/TextFromInkOnStartStorySceneConstructor.h"
#include "game/story/scene/ShowHideLayersInOldStories.h"
#include "game/story/tap/BtnChoiseConstructor.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "game/story/tap/TurnOnOffBlur.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/tap/VariableTriggerFromInkConstructor.h"
#include "game/story/view/BackCharacters.h"
#include "game/story/view/CreateCharacterInitializer.h"
#include "game/story/view/HideCharacter.h"
#include "game/story/view/HideText.h"
#include "game/story/view/TextAndImageinInkText.h"
#include "game/story/view/TextInitializer.h"
#include "game/story/view/TurnOnOffCharacterInPodskazka.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/data/AllChoiseFree.h"
#include "game/wardrobe/data/ExitWardrobeConstructor.h"
#include "game/wardrobe/data/LoadDataOutfitsToStoriesConstuctor.h"
#include "game/wardrobe/data/NonReplaceableThingsConstructor.h"
#include "game/wardrobe/data/OpenWardrobeConstructor.h"
#include "game/wardrobe/data/SwitchWardrobeConstructor.h"
#include "game/wardrobe/screens/FlipInWardrobeIntializer.h"
#include "game/wardrobe/shops/InputNameConstructor.h"
#include "game/wardrobe/shops/PutOnFromInk.h"
#include "game/wardrobe/shops/ShopsInStoryInitializer.h"
#include "game/wardrobe/shops/flips/FlipInShopsIntializer.h"

namespace game {
namespace {

template <class T, class... Arguments>
void Build(std::shared_ptr<T>& part, Arguments&&... arguments) {
  // T comes from the field, so the object built always has the field's declared type. The field is
  // assigned only after the constructor has returned: a part that looks itself up through the
  // controller while being constructed still finds the old value, null on the first run.
  part = std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace

// A part may use the ones built before it; the order is that of their fields.
void MyInk::BuildParts() {
  Build(messageContructor, *this);
  Build(shopResourcesConstructor, *this);
  // Called while the parts below are still null on a first run, so it can count only on
  // messageContructor and on the part itself.
  shopResourcesConstructor->GetShopObject();
  Build(storyStatsInitializer, *this, LVL);
  Build(storyStatsStartInitializer, *this, LVL);

  Build(textInitializer, *this);
  Build(FlipInShopsIntializer, *this);
  Build(FlipInWardrobeIntializer, *this);
  Build(hideText, *this);
  Build(hideCharacter, *this);
  Build(createCharacterInitializer, *this);

  Build(endChapterConstructor, *this);
  Build(saveJsonToServerConstructor, *this);
  Build(OnOffCharacterInPodskazka, *this);
  Build(EnableMouseTap, *this);
  // DownloadTextAsset calls this part as soon as the script has arrived, so it has to exist before
  // OnStart begins the download.
  Build(LoadingWalkthroughData, *this);
  Build(LoadFirstTextFromInk, *this);
  Build(EndStoryConstructor, *this);

  Build(LoadAssetsOnStartStory, *this);
  Build(ShowHideLayersInOldStories, *this);
  Build(VariableTriggerFromInkConstructor, *this);
  Build(ShopsInStoryInitializer, *this);

  Build(SwitchWardrobeConstructor, *this);
  Build(NonReplaceableThingsConstructor, *this);
  Build(AllChoiseFree, *this);
  Build(AddAllInWardrobeConstructor, *this);
  Build(InputNameConstructor, *this);
  Build(LoadDataOutfitsToStories, *this);
  Build(PutOnClothesFromInkConstructor, *this);
  Build(PutOnHairFromInkConstructor, *this);

  Build(BackCharacters, *this);
  Build(NextInkAfterTap, *this);
  // WireTemplates has not run yet at this point, so a copy of textTemplate made inside the
  // constructor would lack the controller.
  Build(CreateContentConstructor, *this, textTemplate);
  Build(BtnChoiseConstructor, *this, buttonTemplate);

  Build(ExitWardrobeConstructor, *this);
  Build(OpenWardrobeConstructor, *this);
  Build(MiniGamesConstructor, *this);
  Build(TurnOnOffBlur, *this);
  // These two exist only in the story whose number they name and stay null elsewhere.
  // ApplyStartWardrobe relies on that: it tests both pointers before it turns to the indexed
  // wardrobe.
  if (LVL == VNSwitchWardrobeConstructor::kStory) Build(vNSwitchWardrobeConstructor, *this);
  if (LVL == NnvnSwitchWardrobeConstructor::kStory) Build(nNVNSwitchWardrobeConstructor, *this);
}

// Every copy of a template carries what is set here.
void MyInk::WireTemplates() { textTemplate->Root().Get<TextAndImageinInkText>()->WireTo(*this); }

}  // namespace game
