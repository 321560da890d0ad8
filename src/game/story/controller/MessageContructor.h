#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

class GetLocalizationId;
struct MessagePlace;

/// The message windows of the story scene. Each operation opens one.
class MessageContructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void NotEnoughEmeralds();
  void NotEnoughKeys();
  void NotEnoughStats();
  /// Takes that window away, if it is open.
  void CloseNotEnoughStats();
  /// Its button repeats what `MyInk::Lastmethods` is at this moment.
  void NetworkError();
  void ErrorInLoadInk();
  void ChapterNotAvailable();
  /// Offers emeralds for an advert.
  void ShowAds();
  void GetRewardForAds();
  void AdsError();
  void ExitFromHistoryToMainMenu();
  /// Announces maintenance, and hands the description to the controller's countdown.
  void TechnicalWork();
  /// The maintenance has begun and the story has stopped, so its only button quits.
  void TechnicalWorkAndExitGame();

 private:
  MessagePlace Windows() const;

  engine::Ref<GetLocalizationId> _statsWindow;
};

}  // namespace game
