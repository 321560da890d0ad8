#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/extras/PanelInk.h"

namespace engine {
class AudioClip;
}

namespace game {

class IL10nService;
class MyInk;

/// The ways in which extras panels lay themselves over the story and give it back.
enum class PanelFrame {
  Glossary,    ///< Opened from the menu, which holds the taps; the story stays as it is beneath.
  Triptych,    ///< The same, darkening before anything else.
  FamilyTree,  ///< Also hides the figures while open.
  Camera,      ///< Holds the taps itself, hides the figures and lifts a location's blur while open.
};
constexpr auto EnumNames(PanelFrame) { return std::array{"glossary", "triptych", "familyTree", "camera"}; }

/// The steps of closing that each panel places differently.
enum class ClosingStep { Music, Menu, Darkening };

/// One row of the frame's table.
struct PanelFrameSteps {
  bool holdsTaps;                      ///< Closes the tap gate itself, rather than leaving that to the menu.
  bool hidesFigures;                   ///< Takes the figures away while open, and switches the camera's effects on.
  bool liftsBlur;                      ///< Takes a location's blur away while open, and puts it back after.
  bool removesItself;                  ///< Switches its own node off at the end of closing.
  std::array<ClosingStep, 3> closing;  ///< In order; the first `atOnce` at the close, the others half a second on.
  int atOnce;
};

const PanelFrameSteps& StepsOf(PanelFrame frame);

/// The frame that every extras panel sits in: a darkening, the panel's own music in place of the story's, and the
/// menu closed again on the way out, which gives the taps back to the story. Panels fill in their own views.
///
///     open:  Prepare() -> hold taps? -> darken -> music -> 0.5 s -> figures away? -> ShowFirstView() -> 1.5 s -> clear
///
/// A `Prepare` that throws is logged, and the panel stays closed with the story untouched.
///     close: FinishReading() -> the row's closing steps -> 0.5 s -> HideViews() -> figures back? -> 1.5 s -> clear
class ExtrasPanel : public engine::Component {
 public:
  static constexpr auto DELAY_WHEN_BLACK_OUT_START = 0.5s;
  static constexpr auto DELAY_FOR_TURN_OFF_BLACKOUT = 1.5s;

  static void Describe(engine::Schema<ExtrasPanel>& schema);

  /// Bound to the panel's menu button, or to a story's own.
  void OpenPanel();
  /// Bound to the panel's exit button.
  void ClosePanel();

  bool IsOpen() const { return _isOpen; }

 protected:
  /// Reads the script and sets the panel up, before the darkening begins.
  virtual void Prepare() = 0;
  virtual void ShowFirstView() = 0;
  /// Writes back what must last.
  virtual void FinishReading() {}
  virtual void HideViews() = 0;

  /// The story's globals; what a panel sets through it is kept in the story's save by `KeepWrittenInSave`.
  PanelInk Ink() const;
  /// Puts what the panel has set since the last call into the story's save, which was taken at the reader's last tap
  /// and would otherwise lose it if she left before tapping on. Opening and closing call it; a panel calls it after
  /// writing what it keeps while it stays open.
  void KeepWrittenInSave();
  /// 0 English, 1 Russian.
  int Language() const;

  engine::Ref<game::MyInk> MyInk;
  engine::Inject<IL10nService> _l10nService;

 private:
  engine::Routine Opening();
  engine::Routine Closing();
  void RunClosingStep(ClosingStep step);
  void Darken();
  void HideFigures();
  void ShowFigures();

  PanelFrame _frame = PanelFrame::Glossary;
  std::shared_ptr<engine::AudioClip> _musicGlossary;
  int _menuButton = 1;  ///< The menu's glossary button that opens it, counted from 1.
  /// Holds 1 while the panel has something new, which opening it has shown; see `ShowWhenNewArticle`.
  std::string _articleVariable;
  mutable std::vector<std::string> _writtenToInk;
  bool _isOpen = false;
  engine::Routine _transition;
};

}  // namespace game
