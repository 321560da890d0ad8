#pragma once

#include "game/ui/collection/SwipedCollection.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class IL10nService;

/// A collection view that also sets up a chapter's captions and a row of page dots when it is created.
class UICollectionView : public SwipedCollection {
 public:
  static void Describe(engine::Schema<UICollectionView>& schema);

  /// The current index as it was at the creation, or at the last end of a drag.
  float numLVL = 0;

 private:
  void OnCreate() override;
  void StopDrag() override;
  void SetUpCaptions() const;
  void ShowDot(int dot, const std::shared_ptr<engine::Sprite>& picture, float size) const;

  engine::Inject<IL10nService> _l10nService;

  engine::Ref<engine::Text> textMeshGlava;             ///< The chapter's caption.
  engine::Ref<engine::Text> textMeshGlavaInPlayMenu;   ///< Its twin in the play menu.
  engine::Ref<engine::Text> textMeshInPlayKnigaGlava;  ///< The book-and-chapter caption.
  std::vector<std::string> TextInPlayMenuKnigaGlavi;   ///< That caption for each item, in Russian.
  std::vector<std::string> TextInPlayMenuKnigaGlaviEng;

  std::vector<engine::Ref<engine::Image>> tochki;   ///< The dots.
  std::shared_ptr<engine::Sprite> vibranaTochka;    ///< The picture of the selected dot.
  std::shared_ptr<engine::Sprite> nevibranaTochka;  ///< That of the others.
  int numTochka = 0;                                ///< The selected dot.
  int oldnumTochka = 0;                             ///< The one selected before it.
};

/// Fills a collection view with coloured items, to try its layouts out.
class TestFlows : public engine::Component {
 public:
  static void Describe(engine::Schema<TestFlows>& schema);

 protected:
  void OnStart() override { Fill(); }
  void Fill() const;

  engine::Ref<SwipedCollection> m_coverFlow;
  std::vector<engine::Color> m_colourData;
  int m_numberOfCells = 10;
  int m_groupSizes = 10;
};

}  // namespace game
