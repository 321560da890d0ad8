#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Node.h"
#include "game/fortune/FortuneWheelEndpoint.h"
#include "game/fortune/SuperPrizeSlot.h"
#include "game/fortune/TimerFortune.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ConfigService;
class FortuneSound;
class IL10nService;
class KupitNaryad;
class NewBuyInShopResources;
class OpenFortuneWheelNew;
class PhpFortune;
class ProgressService;
class RestoredSuperPrize;
class UkazatelSound;

enum class GiftType { Key = 0, Izumrud = 1 };  ///< "Izumrud" is an emerald.
constexpr auto EnumNames(GiftType) { return std::array{"key", "emerald"}; }

/// The screen of the fortune wheel ("ruletka"), made anew at each opening. The server decides every spin and books its
/// price and prize; the screen makes the same changes to the device's balances. Super prizes are its own business.
class FortuneWheel : public engine::Component {
 public:
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;

  static void Describe(engine::Schema<FortuneWheel>& schema);

  // ---- The screen (FortuneWheel.cpp)

  /// Ends the opening: the wheel appears as its last spin left it.
  void ShowWheel();
  /// Says, in place of the wheel, that it is switched off.
  void ShowUpdatePanel() const;
  /// False, with a panel that asks for a restart, when the wheel's data is newer than what this run has loaded.
  engine::Task<bool> CheckUpdateArrayThing();
  /// The close button. A spin is seen to its end first.
  void HideRuletka();

  /// Shows or hides the close button, the spin button that fits, and the timer.
  void ActiveButtons(bool isActive) const;
  void ActiveTimerUi() const { TimerObject->SetActive(true); }
  void UpdateUiValue() const;
  /// A new day has begun.
  void RestartFortuneWheel();
  /// The server's amounts change nothing: the sectors pay what is authored.
  void SetKeyAndBrillFromServer(const std::vector<int>& value) const;

  // The two buttons of the panel that says that emeralds are short.
  void OpenShopIzumrud() const;
  void CloseShopIzumrud() const;

  // ---- A spin (FortuneWheel.Spin.cpp)

  /// The free, advert and paid buttons.
  void StartWheel() { BeginSpin(0); }
  /// The button that pays emeralds instead of the advert.
  void StartZaReklamuDvaMethod() { BeginSpin(1); }
  /// Goes on with the spin whose advert has been watched.
  void StartWheelMethod() { Guarded(RotateWheel()); }
  void HideRewardWindow() const;

  // ---- Super prizes (FortuneWheel.SuperPrizes.cpp)

  /// Loads the guarantees and won flags, and shows what is left to win. False when the server did not answer.
  engine::Task<bool> RandomCreateGarantOrGetSpinCount();
  /// Loads the previews' pictures.
  void CreatePreviewPanel();
  /// Makes the panel that announces each prize, once.
  void SetThingNames();
  /// By its place among all previews, slot 8's first.
  std::string PrizeName(int preview) const;
  void ShowGuaranteeCounter() const;
  /// Grants a prize that was not won on the wheel.
  engine::Task<> GetThingsForPromoAsync(PrizeKeys keys);

  // ---- Set by the opener

  engine::Ref<OpenFortuneWheelNew> openFortuneWheelNew;
  engine::Ref<PhpFortune> phpScript;
  engine::Ref<KupitNaryad> kupitNaryad;

  // ---- Shared with the server client

  int _numberOfSpin = 0;           ///< Spins taken today.
  int price = 0;                   ///< Of the next spin, in emeralds.
  int payOnReklama = 0;            ///< 1 when emeralds are paid instead of the advert.
  int _lastGiftNumber = 0;         ///< The sector of the last spin.
  int _garantSpinNumbetCount = 0;  ///< Paid spins, which count toward the guarantees.
  int _boughtSpinCount = 0;        ///< The server's own; it gets it back unchanged.
  bool isPriceCheck = false;       ///< The player can afford the price.
  bool spinTransactionIsCompleted = false;
  std::array<SuperPrizeSlot, wheel::kSlotCount> slots;

  // ---- Shared with the rest of the screen

  bool _adIsFinished = false;  ///< The advert's reward step owes the wheel a spin.
  engine::Ref<TimerFortune> _timerFortune;
  engine::Ref<RestoredSuperPrize> restored;
  TextRef _timerText;
  NodeRef _closeButton;
  std::vector<std::shared_ptr<engine::Sprite>> previewSprites;  ///< Slot 8's first; null until loaded.

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  /// The super prize of the running spin.
  struct Award {
    int slot;
    int prize;
    std::vector<int> candidates;  ///< The prizes that it was drawn from.
  };

  static void DescribeSpin(engine::Schema<FortuneWheel>& schema);
  static void DescribeSuperPrizes(engine::Schema<FortuneWheel>& schema);

  NewBuyInShopResources& Balances() const;
  int RuleSpinPrice() const { return wheel::SpinPrice(_numberOfSpin); }
  void SetPrice();
  void ShowPriceUi() const;
  void EnableInteraction(bool isActive) const;
  void SetWheelAngle() const;
  void SetKeyAndBrillUi() const;
  engine::Task<bool> MustReloadApp();

  void BeginSpin(int payInsteadOfAdvert);
  /// Calls the spin off if `steps` fail.
  engine::Task<> Guarded(engine::Task<> steps);
  engine::Task<> Spin();
  engine::Task<> BuyRotateWheel();
  engine::Task<> PayWithAdvert();
  void CountPaidSpin(int count);
  engine::Task<> RotateWheel();
  engine::Task<bool> PlaceSpin();
  void ShowSpinning();
  engine::Task<> TurnToSector();
  void PayOut(const std::optional<Award>& award);
  void GetReward(GiftType type, int rewardCount);
  void CallOffSpin();
  void EndSpin();
  FortuneWheelEndpoint::Counters CurrentCounters() const;

  /// Gives a super prize if the sector or a guarantee calls for one, and then makes its slot the sector.
  std::optional<Award> GetNaryad();
  engine::Task<> GetThingsAsync(PrizeKeys keys);
  void RecordAward(const Award& award);
  void ActiveVisualSuperPrize(const Award& award);
  void CreateThingPanel(SuperPrizeSlot& slot, const wheel::SuperPrize& prize);
  std::string NameOf(const wheel::SuperPrize& prize) const;
  void SetInteractablePreviewButton(bool isActive) const;
  /// Has a light wander over each slot's previews while the wheel rests.
  void StartLightBlink();
  void StopLightBlink();
  engine::Routine LightsBlinking(int slot);
  engine::Routine LightEffectSuperPrize(Award award);

  engine::Inject<IL10nService> _l10nService;
  engine::Inject<ConfigService> _configService;
  engine::Inject<ProgressService> _progressService;

  // The sectors.
  std::array<GiftType, wheel::kSectorCount> _GiftTypes{};
  std::array<int, wheel::kSectorCount> _giftValue{};
  std::array<TextRef, wheel::kSectorCount> rewardValuesText;

  // The controls and panels.
  NodeRef ruletkaObject;  ///< All but the two panels that take its place.
  NodeRef fortuneWheelIsUpdatePanel, restartGamePanel;
  NodeRef nehvatkaIzumrudovPanel;  ///< Emeralds are short.
  NodeRef spinFree, spinAd, spinAdIzumrudi, spinIzumrudi;
  TextRef priceText;
  NodeRef TimerObject;
  NodeRef _rewardWindow, _izumrudSpritePref, _keySpritePref;
  TextRef _rewardWindowText, _rewardWindowText2;  ///< For emeralds, and for keys.

  // The turn.
  NodeRef ruletka;
  float _rotateTime = 3;
  int _numberCircleRotate = 3;
  engine::Curve _curve;
  int nakrutka = 0;                                    ///< For testing payments: unless 0, a spin ends with its charge.
  engine::Ref<engine::Animator> animator;              ///< The lamps,
  engine::Controller animator1, animator2, animator3;  ///< at rest, spinning and landed.
  engine::Ref<engine::Animator> ukazatelAnimator;      ///< The pointer.
  engine::Ref<engine::Animator> garantAnimator;        ///< Rolls the counter of paid spins.
  engine::Ref<FortuneSound> fortuneSound;
  engine::Ref<UkazatelSound> ukazatelSound;
  bool _isUkazatelSoundOn = false;

  bool _isSpinning = false;  ///< From the tap until the next spin may start.
  int _unbookedCharge = 0;   ///< Taken on the device, and not yet by the server.

  // Super prizes.
  std::shared_ptr<engine::Template> thingPanelPref;
  bool isSetThings = false;
  engine::Seconds timeChangeLightEffect = 0.3s;
  std::array<engine::Routine, wheel::kSlotCount> _blinking;
  TextRef garantTextUiLow, garantTextUiHight;  ///< The counter, and the figure that rolls in above it.
};

}  // namespace game
