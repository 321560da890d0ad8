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
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// A second kind of glossary book, whose menu of sections is always in view: each section's button shows whether it
/// holds an entry not yet seen, and a section with nothing unlocked has a page of its own. It shares its rules with
/// `ClickableGlossary`, and pages through a section's entries with its arrows in the same way.
class GlossarySpecial : public ExtrasPanel {
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;
  using ImageRef = engine::Ref<engine::Image>;
  using ButtonRef = engine::Ref<engine::Button>;
  using SpritePtr = std::shared_ptr<engine::Sprite>;

 public:
  static void Describe(engine::Schema<GlossarySpecial>& schema);

  void OpenSectionGlossary(int sectionIndex);
  void BackToMainMenuGlossary(bool isEmptySection);
  /// Turns by a step of -1 or +1.
  void ChooseDescriptionGlossary(int step);

 protected:
  void Prepare() override;
  void ShowFirstView() override;
  void FinishReading() override;
  void HideViews() override;

 private:
  engine::Routine WaitShowEmptySection();
  engine::Routine WaitShowSection();
  engine::Routine WaitShowNextOrPreviousDescription();
  engine::Routine WaitShowMainMenu(NodeRef page);
  void FillEntry();
  void ShowControls();
  void SetSectionButtonsUsable(bool usable);

  std::string _inkVariable;
  std::vector<DataForGlossary> _dataForGlossaries;
  std::vector<LanguageForGlossary> _sectionNames;
  GlossaryBook _book;

  NodeRef _coverGlossary;
  NodeRef _mainMenuGlossary;
  NodeRef _sectionGlossary;
  NodeRef _emptySectionGlossary;
  engine::Ref<engine::ScrollView> _scrollRectDescriptionGlossary;
  ButtonRef _btnLeft;
  ButtonRef _btnRight;
  ImageRef _imageSection;
  TextRef _titleName;
  TextRef _emptyTitle;
  TextRef _txtNameSection;
  TextRef _txtDescriptionSection;
  SpritePtr _spriteInSectionNewDescription;
  SpritePtr _defaultSpriteOnSection;
  engine::Controller _hideCanvasGroupAnimator;
  engine::Controller _showCanvasGroupAnimator;
  std::vector<TextRef> _tmpSectionNames;
  std::vector<ButtonRef> _btnOpenSectionGlossary;
  ButtonRef _btnBackToMenu;
  ButtonRef _btnBackToMenuFromEmptySection;
};

}  // namespace game
