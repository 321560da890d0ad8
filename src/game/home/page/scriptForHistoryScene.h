#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "game/home/ForOpisnayaHistory.h"
#include "game/progress/Slot.h"
#include "game/ui/dialogs/MessageConstructorMainMenu.h"

namespace engine {
class Button;
class Camera;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class IAssetProvider;
class IGameApiClient;
class IL10nService;
class IResourceLoader;
class NewAllObjectInMainMenu;
class NewBtnScriptForOpenHistoryScene;
class NewBuyInShopResources;
class NotificationManager;
class ProgressService;
enum class Availability;
enum class StartMode;

/// What the availability plate says in one state.
struct forTextAvailable {
  static void Describe(engine::Schema<forTextAvailable>& schema);

  PerLanguage<std::string> textAvailable;
};

/// The story page, between the home screen and a story: it shows the story that `NameSpaceMain` has as chosen, and
/// starts, restarts or unlocks it. A key is taken on the device only; the story scene tells the server.
class scriptForHistoryScene : public engine::Component {
 public:
  static void Describe(engine::Schema<scriptForHistoryScene>& schema);

 private:
  using Action = std::function<void()>;
  using Node = engine::Ref<engine::Node>;
  using Label = engine::Ref<engine::Text>;
  using Cover = std::shared_ptr<engine::Template>;

  /// Its chapters and restarts cost no key.
  static constexpr int kFreeStory = 25;

  // Opening and leaving: scriptForHistoryScene.cpp.
  void OnStart() override;
  engine::Task<> Open();
  engine::Task<bool> RefreshSlot();
  void RewriteBookAndChapterFromInkProgress();
  void ShowStoryTexts() const;
  void LayOutButtons();
  void LayOutByAvailability();
  /// False when they cannot be loaded, which is logged.
  engine::Task<bool> PlaceStatPlates();
  void PlaceCurrencyBar();
  void ApplyNotificationChoice();
  void ShowStoryLoadFailedUi() const;
  engine::Routine BackToMainMenu();
  engine::Task<> LeaveFor(std::string scene);
  void ShowInfoVantel() const;
  void StartOffPanelGlavaVRazrabotke();
  void ClosePanelNehvatkaKluchei() const;
  void ClosePanelNehvatkaEmeralds() const;
  void ShowShortage(const Node& panel) const;
  void Dim() const;
  Slot& CurrentSlot() const;
  Availability StoryAvailability() const;

  // The cover: .Cover.cpp.
  std::string ResolveCoverAddressForStory(int book) const;
  engine::Task<> ShowCover();
  engine::Task<Cover> LoadCover(std::string address);
  void PlaceCover(const Cover& cover) const;

  // The server check: .ServerCheck.cpp.
  void RunAfterCheck(void (scriptForHistoryScene::*action)());
  engine::Task<> CheckNetwork();
  void VkluchitOshibkuSeti();  ///< Shows the network-error panel.
  void ShowNetworkError(Action retry);
  void PovtoritOshibkaSeti();  ///< Its repeat button.
  engine::Routine RepeatLastAction();
  void ClosePanelOshibkaSeti();
  void CloseTechnicalWork() const;

  // Starting a chapter, and the way into the wardrobe: .Launch.cpp.
  void OpenHistory();
  void StartOpenHistory();
  bool PayForChapter();
  void SpendKey() const;
  void ShowKeys(int keys) const;
  void RestartKeyTimer() const;
  void BeginLaunch(StartMode mode);
  engine::Routine zapuskLVL();  ///< Launches the story.
  void CallOffLaunch();
  engine::Task<bool> LoadResources();
  void BlockWardrobeButton() const;
  void openWardrobe();
  engine::Routine LoadWardrobe();

  // Restarts: .Restarts.cpp.
  void OpenPanelRestart();
  void ClosePanelRestart() const;
  void restartHistoryChapter();
  void restartHistoryBook(int book);
  void StartRestartHistoryCapterr();
  void StartRestartHistoryBook();
  void restartHistory();
  bool RestartsAreFree() const;
  bool CheckBookIsOut() const;
  void RefuseUnreleased() const;
  bool BeginRestart(StartMode mode);
  void MoveSlotToBookStart() const;
  void SetEmptyDressNowInJson() const;
  engine::Routine LaunchWithBookCover();

  // Special stories: .Unlock.cpp.
  engine::Task<> CheckSpecial();
  void openPanelContentBuy(int num) const;
  void ClosePanelContentBuy() const;
  void BuyHistForEmeralds();
  engine::Task<> BuyPromoForBrilliants();
  void ShowUnlocked();

  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<IL10nService> _l10nService;
  engine::Inject<IResourceLoader> _resourceLoader;
  engine::Inject<ProgressService> _progressService;
  engine::Inject<IAssetProvider> _assetProvider;

  // The story that is shown.
  int numHistory = 0;
  int numBook = 0;
  int numChapter = 0;
  bool DostupnayaSeriya = false;  ///< The current chapter may be started.
  int bookRestart = 0;            ///< The book chosen in the restart panel.

  /// What runs after a passed server check, and from the network-error panel.
  Action Lastmethods;
  /// The network-error panel takes one answer each time it shows.
  engine::Routine _panelExit;
  /// From the moment an action is paid for, until the page is left or the launch is called off.
  bool _isLaunching = false;
  std::optional<Slot> _slotBeforeRestart;
  engine::Routine _wardrobeEntry;
  engine::Task<> _purchase;

  // Texts and plates.
  Label nameHistoryRichText;
  Label ZhanrHistoryRichText;  ///< The genre.
  Label bookChapterHistoryRichText;
  Label opisanieHistoryRichText;  ///< The chapter's description.
  Label textForAvailable;
  engine::Ref<engine::Image> imageForAvailable;
  Label _textPriceSpecStory;

  // Authored data. The first two are by `Availability`.
  std::vector<std::shared_ptr<engine::Sprite>> SpriteForAvailable;
  std::vector<forTextAvailable> textAvailables;
  PerLanguage<std::string> langSpecialText;
  PerLanguage<std::string> langRestartText;
  PerLanguage<std::string> langChapterText;
  PerLanguage<std::string> langBookText;
  engine::Ref<ForOpisnayaHistory> opisnayaHistory;  ///< The story catalogue.

  // Objects of the page.
  Node parentForCover;
  engine::Ref<engine::Camera> camBlur;  ///< Draws the cover's layer.
  Node ParentForStoryStat;
  /// Covers the page while it is built; its animator then uncovers it.
  Node _hideScene;
  Node CanvasLegkoeZatemnenie;  ///< The light dimming.
  Node PanelGlavaVRazrabotke;   ///< The chapter is not out yet.
  Node PanelNehvatkaKluchei;    ///< Not enough keys.
  Node PanelNehvatkaEmeralds;   ///< Not enough emeralds.
  Node PanelRestart;
  /// The price tags of the restart buttons.
  std::vector<Node> _restartPrices;
  Node panelContentBuy;
  engine::Ref<engine::Button> btnEmeralds;
  Node btnBuy;
  engine::Controller showPanels;
  engine::Controller hidePanels;
  std::shared_ptr<engine::Template> messagesPanel;
  Node parentForMessagesPanel;
  engine::Ref<NewBtnScriptForOpenHistoryScene> _buttons;
  engine::Ref<NewAllObjectInMainMenu> allObjectInMainMenu;

  // Set while the page opens.
  std::optional<MessageConstructorMainMenu> messageContructor;
  engine::Ref<NewBuyInShopResources> newBuyInShopResources;  ///< The currency bar.
  engine::Ref<NotificationManager> notificationManager;
};

}  // namespace game
