#pragma once

#include <array>

#include "game/home/ForOpisnayaHistory.h"
#include "game/ui/collection/SwipedCollection.h"
#include "game/ui/collection/UICollectionView.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class IAssetProvider;
class IL10nService;
class NewGameControl;
class ProgressService;

/// Gives the carousel one placeholder item for each story.
class NewTestFlows : public TestFlows {
 public:
  void NewSize(int numberStory);

 private:
  void OnStart() override {}
};

/// The cover-flow carousel. It moves unseen cells, which the covers follow (`PositionCover`), and keeps the screen's
/// texts and the chosen story in step with the cover in front.
class NewUICollectionView : public SwipedCollection {
 public:
  static void Describe(engine::Schema<NewUICollectionView>& schema);

  /// Moves the availability plaque onto a story's cover, which has come to the front.
  void BringToFront(int story, const engine::Ref<engine::Node>& cover);

  /// The cell that each story's cover follows, story 1 first.
  std::vector<int> numbersForPositionHistory;
  int NumIstorii = 1;          ///< The story in front.
  float colorAForUpPromo = 1;  ///< The alpha of its promo picture and plaque.

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void CreateCoverHolders();
  engine::Task<> LoadPromoPicture(int story);
  void FadeCentre() const;
  void DescribeStory(int story) const;

  engine::Inject<IL10nService> _l10n;
  engine::Inject<ProgressService> _progressService;
  engine::Inject<IAssetProvider> _assetProvider;
  engine::Ref<ForOpisnayaHistory> opisnayaHistory;  ///< The catalogue.
  engine::Ref<game::NewGameControl> NewGameControl;
  engine::Ref<NewTestFlows> m_testFlows;

  std::shared_ptr<engine::Template> _coverHolder;
  engine::Ref<engine::Node> parentForCovers;
  int numHistoryWasLastOpen = 1;  ///< In front at first. The authored one serves until a story has been opened.

  engine::Ref<engine::Text> textMeshZhanr;              ///< The genre.
  engine::Ref<engine::Text> textMeshMAinOpisanieGlava;  ///< The chapter's description.
  engine::Ref<engine::Text> textMeshGlava;              ///< Book and chapter.
  engine::Ref<engine::Text> textHowManyStories;

  engine::Ref<engine::SpriteRenderer> promoSprite;
  int _promoStory = 0;
  engine::Ref<engine::SpriteRenderer> dostupnoPlashka;  ///< The availability plaque.
  engine::Ref<engine::SpriteRenderer> spIconDostupno;
  engine::Ref<engine::Text> textGuiDostupno;
  // By `Availability`.
  std::array<std::shared_ptr<engine::Sprite>, 4> spriteForAvailable;
  std::vector<std::string> textAvailables;  ///< String keys.

  bool turnOnCarousell = false;
};

}  // namespace game
