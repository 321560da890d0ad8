#pragma once

#include "game/home/homescreen/PagedScroll.h"
#include "game/home/homescreen/PromoLang.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class IL10nService;
class NewHomeSceneScript;

/// A header strip of two screen-wide pictures that slides on to the next story by itself. Positions are pixels.
class CanvasTopChangeImage : public engine::Component {
 public:
  static void Describe(engine::Schema<CanvasTopChangeImage>& schema);

  void OpenStory() const;

  int index = 0;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowSlide() const;
  int NextSlide() const { return (index + 1) % static_cast<int>(hisNumber.size()); }
  engine::Routine PlaceNextPicture();
  engine::Routine Cycle();

  engine::Inject<IL10nService> _l10n;
  std::vector<PromoLang> listPromo;  ///< By `LangIndex`.
  std::vector<int> hisNumber;        ///< The story of each slide.
  engine::Ref<engine::Image> currentImage;
  engine::Ref<engine::Image> nextImage;
  engine::Ref<engine::Node> CnangeImagesObject;  ///< The strip that moves.
  PageDots activeCircle;
  engine::Ref<engine::Button> btnOpenHist;
  engine::Ref<NewHomeSceneScript> newHomeSceneScript;
  float speed = 5000;
  bool moveImage = false;
};

}  // namespace game
