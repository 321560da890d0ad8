#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "game/extras/panels/PredictionRules.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class IAssetProvider;
class MyInk;
class PanelInk;

/// One entry of the list of drawn predictions: its text, cut short where it does not fit, and its icon.
class ScriptOnBtnPrediction : public engine::Component {
 public:
  static void Describe(engine::Schema<ScriptOnBtnPrediction>& schema);

  void Init(std::string text, std::string iconName);
  /// Puts the icon at `_nameSprite` into the entry once it has loaded.
  engine::Routine LoadImage();

 private:
  engine::Inject<IAssetProvider> _assetProvider;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _iconImage;
  std::string _nameSprite;
};

/// Story 24's fortune cards. The reader spends one of the attempts that the story gives on a prediction not drawn
/// before, reads it, and can look back over those already drawn. The attempts and the drawn predictions live in the
/// script, so that they last with the save.
///
/// It lies over the menu that opened it, without a darkening; closing it closes the menu and gives the taps back.
/// Each card has a picture of its own ("SpritePrediction" n), which the dealt card, the list and the whole card show;
/// the pictures load as the panel opens, and a card shows its back until its picture has come.
class Story24Prediction : public engine::Component {
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;
  using ButtonRef = engine::Ref<engine::Button>;

 public:
  static void Describe(engine::Schema<Story24Prediction>& schema);

  void Open();
  void ReadPrediction();
  void ClosePrediction();
  void OpenAllPrediction();
  void CloseAllPrediction();
  /// A list entry's tap: shows that prediction whole. The index is not needed.
  void OnClickChoiceButton(int index, std::string description);
  void ClosePredictionDescription();
  void Close();

  bool IsOpen() const { return _isOpen; }
  const PredictionDeck& Deck() const { return _deck; }

 private:
  PanelInk Ink() const;
  /// Reads the count and both lists again, sets the draw button by them, and fades the main page in.
  void GetDataFromInk();
  /// Sets the draw button by the deck read, and fades the main page in.
  void ShowDeck();
  void WriteAttempts();
  void SetInteractable(const ButtonRef& button, bool interactable);
  /// Starts loading the picture of every card that the script declares.
  void LoadPictures();
  engine::Routine LoadPicture(int number);
  /// Puts a card's picture into an image, at once when it has loaded, or else once it comes.
  engine::Routine ShowPicture(engine::Ref<engine::Image> image, int number);

  engine::Routine DelayReadPrediction();
  engine::Routine DelayClosePrediction();
  engine::Routine DelayCloseAllPrediction();
  engine::Routine DelayOpenPredictionDescription();
  engine::Routine DelayClosePredictionDescription();
  engine::Routine DelayCloseGetPrediction();

  engine::Ref<game::MyInk> _myInk;
  NodeRef _canvasPrediction;
  NodeRef _panelGetPrediction;
  NodeRef _panelPrediction;
  NodeRef _panelAllPrediction;
  TextRef _textValuePrediction;
  TextRef _textInfoPrediction;
  ButtonRef _buttonGetPrediction;
  ButtonRef _buttonCloseAllPrediction;
  NodeRef _parentPrediction;
  NodeRef _pfPrediction;
  NodeRef _panelPredictionDescription;
  TextRef _textPredictioneDescription;
  ButtonRef _buttonClosePredictioneDescription;
  TextRef _textPredictionNow;
  TextRef _textYoursPrediction;
  ButtonRef _buttonClosePrediction;
  engine::Ref<engine::Image> _picturePrediction;
  engine::Ref<engine::Image> _picturePredictionDescription;
  engine::Controller _hidePanelAlphaAnimator;
  engine::Controller _showPanelAlphaAnimator;
  std::shared_ptr<engine::AudioClip> _music;

  /// `_openedPredictions`, `_randomPredictions` and `_countPrediction`.
  PredictionDeck _deck;
  bool _isOpen = false;
  engine::Inject<IAssetProvider> _assetProvider;
  /// By card number: those that have come, and those on their way.
  std::map<int, std::shared_ptr<engine::Sprite>> _pictures;
  std::set<int> _loading;
  /// The card's back, which an image shows until its card's picture has come; and the card each image is to show.
  std::shared_ptr<engine::Sprite> _back;
  std::map<const engine::Image*, int> _shown;
};

}  // namespace game
