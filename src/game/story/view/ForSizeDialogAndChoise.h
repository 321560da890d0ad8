#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Where things stand for one number of choices. The lists are indexed by the box's line count.
struct Polozheniyabtn {
  static void Describe(engine::Schema<Polozheniyabtn>& schema);

  int BtnTransformY = 0;                   ///< How far the text panel rises for each choice.
  std::vector<float> LineCountTransformY;  ///< Its further rise, and the buttons' further drop.
  std::vector<float> ZeniTransformY;       ///< The shade's offset from the panel.
};

/// The measures that dialogue boxes and choice buttons share. "Podskazka" is the author's plate.
class ForSizeDialogAndChoise : public engine::Component {
 public:
  static void Describe(engine::Schema<ForSizeDialogAndChoise>& schema);

  int lineCountForBtnChoise = 0;  ///< Of the box shown last.
  float YNextBtn = 0;             ///< From one button to the next.
  float StartBtnY = 0;            ///< The first button's drop.
  float BtnTransformX = 0;
  float StartBtnYPodskazka = 0;
  float StartBtnXPodskazka = 0;
  float ZeniTransformX = 0;  ///< Of the shade.
  // By the number of choices.
  std::vector<Polozheniyabtn> polozheniyaBtnList;
  std::vector<Polozheniyabtn> polozheniyaBtnPodskazkaList;
};

/// An entry of one of these lists. The last stands for all beyond it, so that no line is too long to be shown.
template <class Entry>
const Entry& EntryOrLast(const std::vector<Entry>& list, std::size_t index) {
  return list.at(index < list.size() ? index : list.size() - 1);
}

}  // namespace game
