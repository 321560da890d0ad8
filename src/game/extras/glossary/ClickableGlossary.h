#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/extras/ExtrasPanel.h"
#include "game/extras/GlossaryData.h"
#include "game/extras/glossary/GlossaryBook.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

/// A glossary book: a cover, a menu of sections that marks those with an entry not yet seen, and a page per section
/// that shows one unlocked entry at a time, turned by its arrows or a swipe. It reopens on the entry left open.
class ClickableGlossary : public ExtrasPanel {
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;
  using ImageRef = engine::Ref<engine::Image>;
  using ButtonRef = engine::Ref<engine::Button>;

 public:
  /// How far the page is dragged aside before it turns.
  static constexpr float kSwipeDistance = 50;

  static void Describe(engine::Schema<ClickableGlossary>& schema);

  void CloseCoverGlossary();
  void OpenSectionGlossary(int sectionIndex);
  /// Turns by a step of -1 or +1.
  void ChooseDescriptionGlossary(int step);
  void GoToMainMenuGlossary();

 protected:
  void Prepare() override;
  void ShowFirstView() override;
  void FinishReading() override;
  void HideViews() override;
  void OnFrame() override;

 private:
  void ShowNewSectionGlossary();
  engine::Routine WaitCoverAnimatorEnd();
  engine::Routine WaitShowEmptySection();
  engine::Routine WaitShowSection();
  engine::Routine WaitShowNextOrPreviousDescription();
  engine::Routine WaitShowMainMenuAfterSection();
  void ShowEntryParts(bool shown);
  void FillTitle();
  void FillEntry();
  void ShowControls();
  void SetPageButtonsUsable(bool usable);

  std::string _inkVariable;
  std::vector<DataForGlossary> _dataForGlossaries;
  /// The section buttons' labels, by language, in `NameSections`.
  std::vector<LanguageForGlossary> _sectionNames;
  GlossaryBook _book;

  NodeRef _coverGlossary;
  NodeRef _panelBlackInCover;
  NodeRef _mainCanvasGlossary;
  NodeRef _mainMenuGlossary;
  NodeRef _sectionGlossary;
  std::vector<NodeRef> _imagesForLight;
  NodeRef _panelBlackInMainMenuGlossary;
  engine::Ref<engine::ScrollView> _scrollRectDescriptionGlossary;
  NodeRef _emptySectionGlossary;
  NodeRef _entryName;
  ImageRef _imageSection;
  ImageRef _imageTitle;
  std::vector<ImageRef> _sectionsImages;
  TextRef _titleName;
  TextRef _txtNameSection;
  TextRef _txtDescriptionSection;
  std::vector<TextRef> _tmpSectionNames;
  ButtonRef _btnGoToGame;
  ButtonRef _btnGoMainMenuGlossary;
  ButtonRef _btnLeft;
  ButtonRef _btnRight;
  ButtonRef _btnOnCover;
  engine::Ref<engine::ScrollView> scrollRectSection;
  NodeRef content;
  engine::Controller _hideToBlackAnimator;
  engine::Controller _showFromBlackAnimator;
  engine::Controller _hideCanvasGroupAnimator;
  engine::Controller _showCanvasGroupAnimator;
  bool _isGlossarySectionOpen = false;
};

}  // namespace game
