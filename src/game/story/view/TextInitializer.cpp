/*
 * Puts a story line into one of a line view's three boxes and starts its typing. `CreateText`
 * works out whether the speaker has changed and hands the view to the presenter for the given id.
 * A presenter may set the side flags and turn the view, then fits the box to the whole line with
 * `ResizeDialog`, settles on a panel height and ends with `Open`. The order matters:
 * `ResizeDialog` leaves the line count in the shared size settings, where the height for choices
 * reads it.
 */
#include "game/story/view/TextInitializer.h"

#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/story/view/ForSizeDialogAndChoise.h"
#include "game/story/view/LineRules.h"
#include "game/story/view/TextAndImageinInkText.h"
#include "ink/Story.h"

namespace game {
namespace {

constexpr float SPEED_ANIMATION_SHOW_DIALOG = 0.9f;
constexpr int kStoryThatRaisesThePlate = 12;

/// One of a line view's three boxes.
struct Box {
  engine::Ref<engine::Node> node;
  engine::Ref<engine::Text> label;
  float oneLineTop;
  engine::Controller opening;
};

class BoxPresenter : public ITextInitializer, public ScenePart {
 public:
  using ScenePart::ScenePart;

 protected:
  Box LeftBox(const TextAndImageinInkText& view) const {
    return {view.imgPlayer, view.meshtxtinImageinDialog, view.playerOffsetY, Animations().Image5};
  }

  Box RightBox(const TextAndImageinInkText& view) const {
    return {view.imgNPC, view.meshtxtinImageinDialogNPC, view.NPCOffsetY, Animations().Image1};
  }

  Box Plate(const TextAndImageinInkText& view) const {
    return {view.imgPodskazka, view.meshtxtinImageinDialogPodskazka, view.PodskazkaOffsetY, Animations().Image3};
  }

  /// Shows the box with the line in it, and freezes its size.
  void ResizeDialog(const TextAndImageinInkText& view, const Box& box) {
    box.node->SetActive(true);
    // The unseen label holds the whole line, so the box is measured for all of it before the
    // typing starts. The fitter goes off only after the rebuild, which still needs it.
    box.label->SetText(WithQuotationMarks(view.meshtxtDialog->GetText(), _l10n->CurrentLang()));
    engine::RebuildLayout(*box.node);
    box.node->Get<engine::SizeFitter>()->SetEnabled(false);
    Sizes().lineCountForBtnChoise = box.label->LineCount();
    if (box.label->LineCount() > 1) return;
    engine::Rect edges = box.node->Edges();
    edges.max.y = box.oneLineTop;
    box.node->SetEdges(edges);
  }

  /// The panel height that makes room for the line's choices; nothing when it has none.
  std::optional<float> HeightAboveChoices(const TextAndImageinInkText& view,
                                          const std::vector<Polozheniyabtn>& layouts) const {
    const std::size_t count = _myInk.story->CurrentChoices().size();
    if (count == 0) return std::nullopt;
    const Polozheniyabtn& layout = EntryOrLast(layouts, count);
    // With a base of 100, 3 choices at 40 each and 20 for the line count, the panel goes to 100 +
    // 120 + 20 = 240.
    return view.heightPers0 + static_cast<float>(count) * static_cast<float>(layout.BtnTransformY) +
           EntryOrLast(layout.LineCountTransformY, Sizes().lineCountForBtnChoise);
  }

  std::optional<float> HeightOfStep(const TextAndImageinInkText& view) const {
    if (Vars().Is(InkVar::kBoxHeight, 0)) return view.heightPers0;
    if (Vars().Is(InkVar::kBoxHeight, 1)) return view.heightPers1;
    if (Vars().Is(InkVar::kBoxHeight, 2)) return view.heightPers2;
    // For any other step `Open` neither moves the panel nor sets the opening animation.
    return std::nullopt;
  }

  /// Without a height the panel stays where it is, and the box appears at once.
  void Open(TextAndImageinInkText& view, const Box& box, std::optional<float> height) {
    _myInk.FindTextNew = box.node;
    const auto animator = box.node->Get<engine::Animator>();
    animator->SetSpeed(SPEED_ANIMATION_SHOW_DIALOG);
    if (height) {
      _myInk.panelTwo->SetOffset({0, *height});
      animator->SetController(box.opening);
    }
    view.StartPrintText(animator, box.label);
  }

  ForSizeDialogAndChoise& Sizes() const { return *_myInk.forSizeDialogAndChoise; }

 private:
  const AllAnimationForHistory& Animations() const { return *_myInk.allAnimationForHistory; }

  engine::Inject<IL10nService> _l10n;
};

class CreateTextGG : public BoxPresenter {
 public:
  using BoxPresenter::BoxPresenter;

  void CreateText(TextAndImageinInkText& view, bool isNewSpeaker) override {
    view.imgPodskazka->SetActive(false);
    view.centerbool = false;
    view.leftbool = true;
    // The flags are set first, because the turn takes its side from them.
    if (isNewSpeaker) view.StartDvizhenielocation();

    const Box box = LeftBox(view);
    ResizeDialog(view, box);
    // The raised height replaces that of step 0, so it counts only while the script is at step 0.
    // It builds on `heightPers0` itself and so relies on each line having a fresh view: a second
    // call would add the choices again.
    view.heightPers0 = HeightAboveChoices(view, Sizes().polozheniyaBtnList).value_or(view.heightPers0);
    Open(view, box, HeightOfStep(view));
  }
};

class CreateTextNPC : public BoxPresenter {
 public:
  using BoxPresenter::BoxPresenter;

  void CreateText(TextAndImageinInkText& view, bool isNewSpeaker) override {
    const bool standsLeft = Vars().Speaker() == Vars().Text(InkVar::kLeftNpc);
    ChoosePan(view, standsLeft, isNewSpeaker);

    const Box box = standsLeft ? LeftBox(view) : RightBox(view);
    ResizeDialog(view, box);
    Open(view, box, HeightOfStep(view));
  }

 private:
  void ChoosePan(TextAndImageinInkText& view, bool standsLeft, bool isNewSpeaker) const {
    const bool heroIsAway = Vars().IsZero(InkVar::kHeroPresent);
    // A presence value other than 0 or 1 leaves both the flags and the view as they are.
    if (!heroIsAway && !Vars().Is(InkVar::kHeroPresent, 1)) return;
    // With the hero away, the script may give the hero's side to whoever speaks.
    view.leftbool = standsLeft || (heroIsAway && Vars().IsZero(InkVar::kNpcSide));
    // With the hero away and the side at 0, a speaker who does not stand left still gets
    // `leftbool`, although the line goes into the right box.
    view.rightbool = !view.leftbool;
    // With the hero away, a speaker on the left starts the turn on every line, not only on the
    // first.
    if (isNewSpeaker || (heroIsAway && standsLeft)) view.StartDvizhenielocation();
  }
};

class CreateTextAuthor : public BoxPresenter {
 public:
  using BoxPresenter::BoxPresenter;

  void CreateText(TextAndImageinInkText& view, bool /*isNewSpeaker*/) override {
    view.imgPlayer->SetActive(false);
    view.imgNPC->SetActive(false);
    if (IsNarratorOrHint(view.txtstr)) {
      view.leftbool = view.rightbool = false;
      view.centerbool = true;
    }

    const Box box = Plate(view);
    ResizeDialog(view, box);
    // For other values of `LVL` the plate keeps its set height, whatever the number of choices.
    if (_myInk.LVL == kStoryThatRaisesThePlate) {
      view.heightPersPodskazka =
          HeightAboveChoices(view, Sizes().polozheniyaBtnPodskazkaList).value_or(view.heightPersPodskazka);
    }
    Open(view, box, view.heightPersPodskazka);
    // `CreateText` compares this name with the speaker of the next line.
    _myInk.Inknm = Vars().Speaker();
  }
};

}  // namespace

TextInitializer::TextInitializer(MyInk& myInk) : ScenePart(myInk) {
  _texts[TextAndImageinInkText::SAY_GG] = std::make_unique<CreateTextGG>(myInk);
  _texts[TextAndImageinInkText::SAY_NPC] = std::make_unique<CreateTextNPC>(myInk);
  _texts[TextAndImageinInkText::SAY_AUTHOR] = std::make_unique<CreateTextAuthor>(myInk);
}

void TextInitializer::CreateText(int idWhoSay, TextAndImageinInkText& view) {
  // A figure that is already loaded enters before its box, and has then written its name into `Inknm`.
  const std::string speaker = Vars().Speaker();
  // The exchange stands first, so the last speaker is stored whatever the second test says. The
  // same speaker counts as new again when `Inknm` holds another name.
  const bool isNewSpeaker = std::exchange(_lastSpeaker, speaker) != speaker || _myInk.Inknm != speaker;
  _texts.at(idWhoSay)->CreateText(view, isNewSpeaker);
}

}  // namespace game
