#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class IL10nService;

/// "Greeting": the New Year panel, with a picture and a text in the reader's language.
class Pozdravlenie : public engine::Component {
 public:
  static void Describe(engine::Schema<Pozdravlenie>& schema);

  engine::Routine OtkritPanelNewYear();
  engine::Routine ZakritPanelNewYear();

 private:
  engine::Ref<engine::Node> PanelNewYear;
  engine::Ref<engine::Animator> ButtonOpenNewYear;
  engine::Ref<engine::Image> NewYearSprite;
  /// Entry 1 in Russian, entry 0 in any other language; the same for the texts.
  std::vector<std::shared_ptr<engine::Sprite>> sprite;
  engine::Ref<engine::Text> OpisaniePanelNewYear;
  std::vector<std::string> textPozdravleniya;
  engine::Ref<engine::Text> NazvaniePanelNewYear;  ///< Authored.

  engine::Inject<IL10nService> _l10nService;
};

}  // namespace game
