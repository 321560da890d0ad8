#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "game/jigsaw/api/JigsawRecords.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class DialogService;
class IL10nService;
class JigsawService;
class PuzzleInfoObject;
class WaitingDialog;

/// The window over a locked puzzle: its picture, name, price and the adverts still needed, with a cool-down between
/// adverts. It unlocks the puzzle through the service and then starts it.
class JigsawPaymentPanel : public engine::Component {
 public:
  static constexpr const char* LOCALIZATION_TABLE_NAME = "JigsawLocalization";
  static constexpr const char* NAME_POSTFIX = "Name";

  static void Describe(engine::Schema<JigsawPaymentPanel>& schema);

  /// Once, by the opener. `onActivateJigsaw` runs when the puzzle is unlocked, before it starts.
  void Init(std::shared_ptr<PuzzleInfoObject> info, const JigsawProgress& progress,
            std::function<void()> onActivateJigsaw);
  void Close();

  engine::Task<> PayBrilliants();
  engine::Task<> ShowAd();

  /// Seconds of cool-down left; above 0 while the next advert is refused.
  int TimeLeft() const { return _time; }

 protected:
  void OnDestroy() override;

 private:
  void FillTexts();
  void StartTimer();
  void StopTimer();
  engine::Routine Tick();
  std::string Text(const std::string& key) const;
  void ShowAlert(const char* titleKey, const char* textKey);
  /// Says what the purchase lacks, and what else the window offers.
  void ShowTooFewEmeralds();

  engine::Inject<IL10nService> _l10NService;
  engine::Inject<JigsawService> _jigsawService;
  engine::Inject<WaitingDialog> _waitingDialog;
  engine::Inject<DialogService> _dialogService;

  engine::Ref<engine::Button> _payBrilliantsButton;
  engine::Ref<engine::Button> _showAdButton;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Text> _jigsawName;
  engine::Ref<engine::Text> _brilliantsText;
  engine::Ref<engine::Text> _adText;
  engine::Ref<engine::Text> _adTimer;
  engine::Ref<engine::Image> _icon;
  /// The advert button and what goes with it, hidden when adverts cannot lower the price.
  std::vector<engine::Ref<engine::Node>> _advertOffer;

  std::shared_ptr<PuzzleInfoObject> _info;
  std::string _puzzleId;
  std::function<void()> _onActivateJigsaw;
  int _time = 0;
  engine::Routine _timer;
};

}  // namespace game
