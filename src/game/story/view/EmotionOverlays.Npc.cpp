/*
 * Adapts the emotion overlays to the other characters: registers them with MyInk when the figure
 * is enabled and translates the script's emotion number into an overlay of this template.
 */
#include "game/story/view/EmotionOverlays.h"
#include "engine/Engine.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/NameMatching.h"

namespace game {
namespace {
constexpr int kOverlayOrder = 4;
}

REGISTER_COMPONENT(ArrayEmociiNPC);

void ArrayEmociiNPC::Describe(engine::Schema<ArrayEmociiNPC>& schema) {
  schema.Extends<EmotionOverlays>();
  schema.Field("emocii", &ArrayEmociiNPC::emocii);
  schema.Field("isAllEnableEmocii", &ArrayEmociiNPC::isAllEnableEmocii);
}

void ArrayEmociiNPC::OnEnable() {
  isShowNPC = true;
  if (!myInk) return;
  if (!isEnableNPC) {
    myInk->arrayEmociiNPC = this;
    myInk->parentEmociiNPC = parentEmocii;
    for (const auto& panel : {myInk->VneshnostNPC, myInk->garderobGame}) {
      // Leaves before isEnableNPC is set, so the next enable registers again and repeats this
      // check.
      if (panel && panel->IsActive()) return;
    }
    isEnableNPC = true;
  }
  PutAllAway();
  ShowOnEntry();
}

/// In the older stories the script's number stands for a name, which each template may keep at another place.
int ArrayEmociiNPC::NumberOfLine() const {
  const int scripted = myInk->Vars().Int(InkVar::kNpcEmotion);
  const NpcLists lists = myInk->Position().NpcListsInUse();
  if (lists == NpcLists::Current || scripted == 0) return scripted;

  const auto& names =
      lists == NpcLists::FirstForm ? myInk->Level().emociiNPCnameEn : myInk->ChapterEntry().emociiNPCnameEn;
  // If the script says 3 and entry 3 of the table has the name that this template keeps at index
  // 5, the result is 5. White space is ignored on both sides, and at() throws for a number outside
  // the table.
  const std::string name = WithoutWhiteSpace(names.at(scripted));
  for (int number = 0; number < std::ssize(emocii); ++number) {
    if (emocii[number] && WithoutWhiteSpace(emocii[number]->Name()) == name) return number;
  }
  // With no overlay of that name, the number requested last stays in force.
  return num;
}

int& ArrayEmociiNPC::NumberOnScreen() const { return myInk->NumEmotionOfNPCNow; }

void ArrayEmociiNPC::Prepare(int number) { EnsureRenderer(*Overlay(number), kOverlayOrder); }

}  // namespace game
