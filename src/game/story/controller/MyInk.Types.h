#pragma once

#include <memory>

#include "engine/base/Ref.h"

// What MyInk.h names without needing its definition, and the controller's small value types.

namespace engine {
class AudioSource;
class Button;
class Camera;
class Canvas;
class Image;
class Node;
class RawImage;
class Sprite;
class SpriteRenderer;
class Text;
class TextInput;
template <class T>
class Schema;
}  // namespace engine

namespace game {

class AddAllInWardrobeConstructor;
class AllAnimationForHistory;
class AllChoiseFree;
class AnimationForLocation;
class AnimationForLocationSpine;
class ArrayEmociiGG;
class ArrayEmociiNPC;
class BackCharacters;
class BtnChoiseConstructor;
class CameraZoomAnimation;
class CreateCharacterInitializer;
class CreateContentConstructor;
class EndChapterConstructor;
class EndStoryConstructor;
class ExitWardrobeConstructor;
class FlipInShopsIntializer;
class FlipInWardrobeIntializer;
class ForSizeDialogAndChoise;
class HideCharacter;
class HideText;
class HistoryScript;
class IGameApiClient;
class IL10nService;
class InputNameConstructor;
class InventoryScrypt;
class LoadAssetsOnStartStory;
class LoadDataOutfitsToStoriesConstuctor;
class LoadingWalkthroughDataConstructor;
class MainScriptPhoneCall;
class MessageContructor;
class MiniGamesConstructor;
class MotaniyaGolovoi;
class MyInk;
class NewShowHideLayers;
class NextInkAfterTap;
class NnvnSwitchWardrobeConstructor;
class NonReplaceableThingsConstructor;
class OpenWardrobeConstructor;
class ProgressService;
class PutOnClothesFromInkConstructor;
class PutOnHairFromInkConstructor;
class RemoteAssetHolder;
class SaveJsonToServerConstructor;
class SaveLoadService;
class ShopResourcesConstructor;
class ShopsInStoryInitializer;
class ShowHideLayersInOldStories;
class StoryStatsInitializer;
class StoryStatsStartInitializer;
class SwitchWardrobeConstructor;
class TextAndImageinInkText;
class TextFromInkOnStartStorySceneConstructor;
class TextInitializer;
class TurnOnOffBlur;
class TurnOnOffCharacterInPodskazka;
class TurnOnOffTapMouseConstructor;
class VNSwitchWardrobeConstructor;
class VariableTriggerFromInkConstructor;
enum class ChapterRewardType;
struct NumLevel;
struct numKatForLoading;
struct SeriiSprites;
struct Slot;

/// How the story page wants the story to begin.
enum class StartMode { Continue, RestartStory, RestartChapter, RestartBook };

/// What takes the screen from the story, besides the shops.
enum class Overlay { ChapterEnd = 6, StoryEnd = 20, MiniGame = 21 };

/// The sorting orders that code gives the scene's canvases. docs/story-scene.md lists them all.
struct CanvasOrder {
  static constexpr int kStoryBehindEnding = -2;
  static constexpr int kDim = -1;
  static constexpr int kDeepDim = 0;
  static constexpr int kSavingPanelAtRest = 4;
  static constexpr int kStoryOverDim = 11;
  static constexpr int kSavingPanelAtStart = 12;
  static constexpr int kStoryBehindPanels = 20;
  static constexpr int kStory = 21;
  static constexpr int kSavingPanel = 22;
  static constexpr int kSettingsScreen = 23;
  static constexpr int kSavingPanelOnLeaving = 24;
  static constexpr int kDarkening = 25;
};

/// The scene's larger panels.
struct AllObjectInMainMenuInGame {
  static void Describe(engine::Schema<AllObjectInMainMenuInGame>& schema);

  engine::Ref<engine::Node> canvasStartGame;
  engine::Ref<engine::Node> canvasForText;
  engine::Ref<engine::Node> CanvasEndHistory;  ///< The end of the story.
  engine::Ref<engine::Node> BtnNextChapter;
  engine::Ref<engine::Node> AnimateImageKeys;   ///< The key that the next chapter takes.
  engine::Ref<engine::Node> PanelObnulenieInk;  ///< Says that the account has moved to another device.
};

/// The labels that show the balances ("koshelek": wallet). A scene may leave any of them out.
struct AllTextBriliantyAndKeys {
  static void Describe(engine::Schema<AllTextBriliantyAndKeys>& schema);

  // Emeralds: in the appearance choice and the wardrobe, in the shops, and on the end screen.
  engine::Ref<engine::Text> TextKoshelekGarderob, TextKoshelekGarderobGame, TextKolvoKoshelek;
  engine::Ref<engine::Text> TextHowBriliantovDress, TextHowBriliantovHair, TextHowBriliantovUkrashenie;
  engine::Ref<engine::Text> TextHowBriliantovUkrashenieMakiyazh, TextHowBriliantovTakeVeshi, TextHowBriliantovRoom;
  engine::Ref<engine::Text> TextKonecBrilianti;
  engine::Ref<engine::Text> TextKluchiKonec;  ///< The keys on the end screen.
};

/// A menu button that opens one of a story's extras.
struct GlossaryButton {
  static void Describe(engine::Schema<GlossaryButton>& schema);

  engine::Ref<engine::Button> BtnGlossary;
  engine::Ref<engine::Image> IcoGlossary;
  engine::Ref<engine::Text> TxtGlossary;
  std::shared_ptr<engine::Sprite> SpriteBtnGlossaryOn, SpriteBtnGlossaryOff;
};

}  // namespace game
