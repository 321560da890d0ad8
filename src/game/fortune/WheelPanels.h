#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

/// The small panels around the fortune wheel. A "thing" is a super prize.
namespace game {

class FortuneWheel;
class IL10nService;

/// Leafs through the previews of one slot, round and round. It sits beside the wheel.
class ChangePreviewSprite : public engine::Component {
 public:
  static void Describe(engine::Schema<ChangePreviewSprite>& schema);

  /// Shows that preview, counted from slot 8's first, on `image`.
  void PointAt(const engine::Ref<engine::Image>& image, int index);
  void NextSprite() { Step(1); }
  void PreviousSprite() { Step(-1); }
  /// Gives the image back the picture that it had.
  void PutBack() const;

 private:
  void Step(int direction);
  void Show(int index);

  engine::Ref<FortuneWheel> fortuneWheel;
  engine::Ref<engine::Text> _caption;
  engine::Ref<engine::Image> currentImageSlotSprite;
  std::shared_ptr<engine::Sprite> currentSlotSprite;
  int currentIndexSprite = 0;
};

/// Opens the preview panel at a prize, or closes it when it is open.
class PreviewThingsPanel : public engine::Component {
 public:
  static void Describe(engine::Schema<PreviewThingsPanel>& schema);

  void OpenPanel(int index) const;

 private:
  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Image> panelImage;
  engine::Ref<ChangePreviewSprite> changePreview;
};

class ClosePreviewThingPanel : public engine::Component {
 public:
  static void Describe(engine::Schema<ClosePreviewThingPanel>& schema);

  void ClosePanel() const;

 private:
  engine::Ref<engine::Node> panel;
  engine::Ref<ChangePreviewSprite> changePreview;
};

/// One control both opens and closes its panel.
class PreviewThingsPanel2 : public engine::Component {
 public:
  static void Describe(engine::Schema<PreviewThingsPanel2>& schema);

  void OpenPanel() const;

 private:
  engine::Ref<engine::Node> panel;
};

/// Closes the panel of a won prize, and gives the wheel its buttons back.
class CloseThingPanel : public engine::Component {
 public:
  static void Describe(engine::Schema<CloseThingPanel>& schema);

  void ClosePanel() const;

 private:
  engine::Ref<engine::Node> thingPanel;
};

/// Opens and closes the wheel's rules.
class OpenInfoPanel : public engine::Component {
 public:
  static void Describe(engine::Schema<OpenInfoPanel>& schema);

  void ClosePanel() const;

 private:
  engine::Ref<engine::Node> infoPanel;
};

/// Shows an outfit store's buy buttons in the current language.
class TranslationOutfitStore : public engine::Component {
 public:
  static void Describe(engine::Schema<TranslationOutfitStore>& schema);

  void OutfitTranslation() const;

 private:
  engine::Inject<IL10nService> _l10nService;
  engine::Ref<engine::Node> BuyOneButtonRu, BuyAllButtonRu, BuyOneButtonEng, BuyAllButtonEng;
};

/// Notes for the authors of a prize's template.
struct OutfitsItem : engine::Component {
  static void Describe(engine::Schema<OutfitsItem>& schema);

  int indexInRestore = 0;
  std::string previewName;
};

/// Marks the picture in a prize's template.
class ThingIamge : public engine::Component {};

}  // namespace game
