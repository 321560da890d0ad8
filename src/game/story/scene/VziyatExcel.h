#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
struct TextAsset;
class Text;
}  // namespace engine

namespace game {

class MyInk;
class SaveLoadJson;

/// An authoring tool in a story scene ("vziyat": take): fills the level table's NPC emotion names from a
/// spreadsheet saved as semicolon text. A developer runs its handlers by hand, in this order: `ReadCSV` makes room
/// for the sheet's NPCs, `Razmer` sizes their lists, `PereenosEmoccii` ("transfer of emotions") writes the names.
class VziyatExcel : public engine::Component {
 public:
  static void Describe(engine::Schema<VziyatExcel>& schema);

  void ReadCSV();
  /// Runs `SpritesEmociiNpc::Razmer` on the records that the last `ReadCSV` put in front.
  void Razmer();
  void PereenosEmoccii();
  /// Copies every field of `saveLoadJson` into `saveLoadJson2` ("sovmestit": combine).
  void Sovmestit();
  /// Cuts the label before its last "/" ("udalit znaki": remove characters).
  void UdalitZnaki();

  std::shared_ptr<engine::TextAsset> textAssetData;  ///< The sheet.
  engine::Ref<MyInk> inkScript;                      ///< Whose level table changes; the scene's own when empty.
  engine::Ref<SaveLoadJson> saveLoadJson;
  engine::Ref<SaveLoadJson> saveLoadJson2;
  int LVL = 0;  ///< The story, in the level table.
  engine::Ref<engine::Text> txtinImageinDialogNPC;

  // What `ReadCSV` found: the count of NPCs, and for each its count of rows, name, English name and file name.
  int a = 0;
  int numStrokEmocii = 0;  ///< Rows counted in the NPC being read ("number of emotion rows").
  std::string skolkoStrokvEmociyah;
  std::string skolkoStrokvName;
  std::string skolkoStrokvNameEnglish;
  std::string skolkoStrokvFileNameNPC;
  int kolvoStolbcov = 10;  ///< Cells a row ("number of columns"); the readers set it to the sheet's 9.

 private:
  MyInk& Controller() const;
  std::string SheetText() const;
};

}  // namespace game
