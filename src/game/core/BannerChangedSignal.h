#pragma once

namespace game {

/// On the `engine::SignalBus`: the home screen's banner carousel has turned to this page.
struct BannerChangedSignal {
  int PanelIndex = 0;
};

}  // namespace game
