#pragma once

#include "game/extras/ExtrasPanel.h"

namespace game {

/// An extras panel that is a single page of its own, such as a story's page of favourites: the frame darkens, shows
/// the page and takes it away again, and the page's own components fill it whenever it is switched on.
class ExtrasPage : public ExtrasPanel {
 public:
  static void Describe(engine::Schema<ExtrasPage>& schema);

 protected:
  void Prepare() override {}
  void ShowFirstView() override;
  void HideViews() override;

 private:
  engine::Ref<engine::Node> _page;
};

}  // namespace game
