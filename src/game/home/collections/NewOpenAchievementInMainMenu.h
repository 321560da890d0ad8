#pragma once

#include "engine/text/Typeface.h"
#include "game/home/ForOpisnayaHistory.h"
#include "game/home/collections/StoryCollectionScreen.h"

namespace engine {
class Text;
}

namespace game {

class IAssetProvider;
class ProgressService;
class WaitingDialog;

struct TextForAllAchievement {
  static void Describe(engine::Schema<TextForAllAchievement>& schema);

  std::string nameSprite;
  PerLanguage<std::string> textNameForAvhievementLang;  ///< Its name.
  PerLanguage<std::string> textForAvhievementLang;      ///< Its description.
};

/// How one story's achievements look.
struct AllAchievement {
  static void Describe(engine::Schema<AllAchievement>& schema);

  std::vector<TextForAllAchievement> textForAllAchievement;  ///< By number, from 1.
  engine::Color colorNameText;
  engine::Color colorText;
  engine::Typeface fontForNameTextAvhievement = engine::Typeface::Serif;
  engine::Typeface fontForTextAvhievement = engine::Typeface::Sans;
  std::string AchievementLables;  ///< The label of the icons.
};

/// The place of one achievement on the screen.
struct AchievementSlot {
  static void Describe(engine::Schema<AchievementSlot>& schema);

  engine::Ref<engine::Node> GoAchievement;
  engine::Ref<engine::Image> iconAchievement;
  engine::Ref<engine::Text> GoNameTextAchievement;
  engine::Ref<engine::Text> GoTextAchievement;
};

/// The achievements screen: one story's cover, progress, stats and earned achievements.
class NewOpenAchievementInMainMenu : public StoryCollectionScreen {
 public:
  static void Describe(engine::Schema<NewOpenAchievementInMainMenu>& schema);

  void ChooseHistory(int numHistory) override { LoadAchievement(numHistory); }
  engine::Routine LoadAchievement(int numHistory);

  // The panel that explains a story's stats.
  void OpenePanelAchievement(int numPanel) const;
  void OpenePanelAchievementOnBtnShow() const { OpenePanelAchievement(numHistoryNow); }
  engine::Routine closePanelAchievement();

 protected:
  void OnCreate() override { SetUp(); }

 private:
  engine::Task<> SetUp();
  /// False when the server could not be asked for a slot that has not been read yet.
  engine::Task<bool> FetchSlot(int story);
  engine::Routine Display(int story);
  engine::Routine ShowAchievements();
  engine::Routine CreateStatPlates();
  void FillSlot(int number, const std::vector<std::shared_ptr<engine::Sprite>>& icons) const;
  void ShowHeader() const;
  const std::vector<int>& Earned() const;

  engine::Inject<ProgressService> _progressService;
  engine::Inject<WaitingDialog> _waitingDialog;
  engine::Inject<IAssetProvider> _assetProvider;

  std::map<int, AllAchievement> allAchievement;  ///< By story.
  std::vector<AchievementSlot> _slots;           ///< For the numbers from 1.
  engine::Ref<engine::Node> _noneEarnedNote;
  std::vector<std::string> textAvailables;  ///< String keys, by `Availability`.
  std::vector<std::shared_ptr<engine::Sprite>> spriteForEndOpenContHistory;

  engine::Ref<engine::Text> nameHistory;
  engine::Ref<engine::Text> howManyBookEnd;
  engine::Ref<engine::Image> imageEndOpenContHistory;  ///< The availability's picture.
  engine::Ref<engine::Text> textGoAvailables;          ///< Its text.
  NodeRef parentForInstantiate;                        ///< Holds the cover.
  NodeRef ParentForStoryStat;
  NodeRef animatorPanelAchievement;
  std::map<int, NodeRef> PanelstatForHistory;  ///< The detail panels, by story.
  bool _inited = false;
};

}  // namespace game
