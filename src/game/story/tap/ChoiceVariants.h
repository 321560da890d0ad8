#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ButtonForInk;
class DialogService;
class IGameLogger;
class IL10nService;
class MyInk;
class ProgressService;
class SaveLoadService;
class WaitingDialog;

/// A choice that must be earned before it is taken.
class ChoiceVariant : public engine::Component {
 public:
  /// Takes over from `button`, with the terms that the controller holds for it.
  void Show(ButtonForInk& button);

 protected:
  virtual void ReadTerms() = 0;
  void LockChoices(bool locked) const;

  engine::Ref<MyInk> inkScript;
  int numChoise = 0;
};

/// Costs emeralds, once for all of a story's slots. They are taken only after the server has stored the purchase.
class GetTextPlatnii : public ChoiceVariant {
 public:
  static void Describe(engine::Schema<GetTextPlatnii>& schema);

  /// The tap.
  engine::Task<> VbratOtvetPlatnii();

 private:
  void ReadTerms() override;
  engine::Task<bool> RecordPurchase();

  engine::Inject<ProgressService> _progressService;
  engine::Inject<SaveLoadService> _saveLoadService;
  engine::Inject<WaitingDialog> _waitingDialog;
  engine::Inject<DialogService> _dialogService;
  engine::Inject<IL10nService> _l10NService;
  engine::Inject<IGameLogger> _logger;

  engine::Ref<engine::Text> CenaVibora;  ///< Shows the price.
  engine::Ref<engine::Node> _ownedMark;
  int FromCenaVibora = 0;  ///< The price.
  int numberOfChoise = 0;  ///< The id under which it is bought.
  bool _isBought = false;
};

/// Needs a stat to have reached some value.
class BtnStat : public ChoiceVariant {
 public:
  static void Describe(engine::Schema<BtnStat>& schema);

  /// The tap.
  void ViborotvetStat();

 private:
  void ReadTerms() override;
  /// Whether the stat is high enough.
  bool IsOpen() const;

  engine::Ref<engine::Text> KolvoStat;  ///< Shows the value needed.
  engine::Ref<engine::Image> imgStat;
  // By stat number.
  std::map<int, std::shared_ptr<engine::Sprite>> spriteStat;
  std::map<int, std::string> fromInkStat;
  engine::Ref<engine::Node> _lockedMark;  ///< Shown while the stat is too low.
  int numstat = 0;
  int _required = 0;
};

/// Is taken after a rewarded advert.
class BtnReklama : public ChoiceVariant {
 public:
  static void Describe(engine::Schema<BtnReklama>& schema);

  /// The tap.
  void otkritReklamu();
  /// The advert was watched.
  void ViborotvetStat();
  /// It was not.
  void vkluchitBtn();

 private:
  void ReadTerms() override;
};

}  // namespace game
