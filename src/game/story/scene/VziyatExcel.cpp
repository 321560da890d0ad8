/*
 * Fills the NPC emotion records of one story from a semicolon sheet, through named handlers that
 * each run a single step. The steps are tied by the component's fields: ReadCSV leaves the number
 * of NPCs in `a`, and Razmer uses it to know how many records to size. PereenosEmoccii ignores
 * that count and parses the sheet again into the same record list. Two further handlers stand
 * apart, one copying save fields between components and one trimming a label.
 */
#include "game/story/scene/VziyatExcel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/assets/TextAssets.h"
#include "engine/ui/Text.h"
#include "game/progress/SaveLoadJson.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/LevelTableImport.h"

namespace game {

REGISTER_COMPONENT(VziyatExcel);

void VziyatExcel::Describe(engine::Schema<VziyatExcel>& schema) {
  schema.Field("textAssetData", &VziyatExcel::textAssetData);
  schema.Field("inkScript", &VziyatExcel::inkScript);
  schema.Field("saveLoadJson", &VziyatExcel::saveLoadJson);
  schema.Field("saveLoadJson2", &VziyatExcel::saveLoadJson2);
  schema.Field("LVL", &VziyatExcel::LVL);
  schema.Field("txtinImageinDialogNPC", &VziyatExcel::txtinImageinDialogNPC);
  schema.Handler("ReadCSV", &VziyatExcel::ReadCSV);
  schema.Handler("Razmer", &VziyatExcel::Razmer);
  schema.Handler("PereenosEmoccii", &VziyatExcel::PereenosEmoccii);
  schema.Handler("Sovmestit", &VziyatExcel::Sovmestit);
  schema.Handler("UdalitZnaki", &VziyatExcel::UdalitZnaki);
}

MyInk& VziyatExcel::Controller() const {
  // The reference set in the scene wins over the search, and failing both throws, so callers use
  // the result without a check.
  if (inkScript) return *inkScript;
  const engine::Ref<MyInk> found = MyInk::Find();
  if (!found) throw std::runtime_error("there is no story controller to import into");
  return *found;
}

std::string VziyatExcel::SheetText() const {
  if (!textAssetData) throw std::runtime_error("no table is set in textAssetData");
  return textAssetData->text;
}

void VziyatExcel::ReadCSV() {
  // Results are cleared before the sheet is read. If SheetText throws, `a` stays 0 and a later
  // Razmer touches no record.
  a = numStrokEmocii = 0;
  skolkoStrokvEmociyah = skolkoStrokvName = skolkoStrokvNameEnglish = skolkoStrokvFileNameNPC = "";
  kolvoStolbcov = emotion_sheet::kWidth;
  const SemicolonTable sheet(SheetText(), kolvoStolbcov);
  const emotion_sheet::Groups groups = emotion_sheet::CountGroups(sheet);
  skolkoStrokvEmociyah = groups.rowCounts;
  skolkoStrokvName = groups.names;
  skolkoStrokvNameEnglish = groups.englishNames;
  skolkoStrokvFileNameNPC = groups.fileNames;
  a = groups.count;
  std::vector<SpritesEmociiNpc>& npcs = Controller().numberLevel.at(LVL).spritesNameEmociiNPC;
  // New empty records go in front and the existing ones move back: 3 NPCs put into a list of 5
  // give 8 records, the new ones at 0 to 2. Each run inserts again.
  npcs.insert(npcs.begin(), a, SpritesEmociiNpc{});
  engine::LogInfo("ReadCSV: {} NPCs, rows {}, names {}", a, skolkoStrokvEmociyah, skolkoStrokvName);
}

void VziyatExcel::Razmer() {
  std::vector<SpritesEmociiNpc>& npcs = Controller().numberLevel.at(LVL).spritesNameEmociiNPC;
  // The list may have changed since ReadCSV, so the count is held to its size: `a` of 3 with 2
  // records left sizes 2.
  const auto count = std::min<size_t>(std::max(a, 0), npcs.size());
  for (size_t npc = 0; npc < count; ++npc) npcs[npc].Razmer();
}

void VziyatExcel::PereenosEmoccii() {
  kolvoStolbcov = emotion_sheet::kWidth;
  const SemicolonTable sheet(SheetText(), kolvoStolbcov);
  std::vector<SpritesEmociiNpc>& npcs = Controller().numberLevel.at(LVL).spritesNameEmociiNPC;
  for (const auto& [npc, emotion, sprite] : emotion_sheet::PlaceSprites(sheet, npcs)) {
    engine::LogInfo("{} - {} - {}", npc, emotion, sprite);
  }
}

void VziyatExcel::Sovmestit() {
  if (!saveLoadJson || !saveLoadJson2) throw std::runtime_error("Sovmestit needs saveLoadJson and saveLoadJson2");
  const engine::TypeInfo& type = saveLoadJson2->Type();
  for (const engine::FieldInfo& field : type.fields) {
    // The destination comes first and the source second. Both components are SaveLoadJson, so one
    // field list locates the members in each, and only fields in that list are carried over.
    field.type->copy(field.In(&*saveLoadJson2), field.In(&*saveLoadJson), engine::Remap());
  }
  saveLoadJson2->OnFieldsChanged();
  engine::LogInfo("Sovmestit: {} fields of {} copied into {}", type.fields.size(), saveLoadJson->GetNode().Name(),
                  saveLoadJson2->GetNode().Name());
}

void VziyatExcel::UdalitZnaki() {
  if (!txtinImageinDialogNPC) return;
  const std::string& text = txtinImageinDialogNPC->GetText();
  // Only the last slash counts: "a/b/c" becomes "a/b", and "/a" becomes empty. A label without a
  // slash is left alone.
  const size_t slash = text.rfind('/');
  if (slash != std::string::npos) txtinImageinDialogNPC->SetText(text.substr(0, slash));
}

}  // namespace game
