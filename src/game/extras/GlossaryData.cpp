/*
 * Looks up an extras entry's name, description and picture by number, and registers the lists that
 * hold them with the schema. A text lookup checks the entry and then the language, and either
 * failure throws std::out_of_range. A picture lookup is lenient and yields a null pointer instead.
 * The references returned point into the lists, so they hold only while those lists stay
 * unchanged.
 */
#include "game/extras/GlossaryData.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// `entry` and `what` serve only the error message; the caller has already chosen the list.
const std::string& Pick(const std::vector<std::string>& perLanguage, int entry, int language, const char* what) {
  if (language < 0 || language >= static_cast<int>(perLanguage.size())) {
    throw std::out_of_range(fmt::format("Extras entry {} has no {} in language {}", entry, what, language));
  }
  return perLanguage[language];
}

}  // namespace

void LanguageForGlossary::Describe(engine::Schema<LanguageForGlossary>& schema) {
  schema.Field("NameSections", &LanguageForGlossary::NameSections);
  schema.Field("Descriptions", &LanguageForGlossary::Descriptions);
}

void DataForGlossary::Describe(engine::Schema<DataForGlossary>& schema) {
  schema.Field("ImageSections", &DataForGlossary::ImageSections);
  schema.Field("Texts", &DataForGlossary::Texts);
}

// Counts `Texts` alone, so the length of `ImageSections` has no say: with three texts, entries 0
// to 2 exist.
bool DataForGlossary::HasEntry(int entry) const { return entry >= 0 && entry < static_cast<int>(Texts.size()); }

const std::string& DataForGlossary::Name(int entry, int language) const {
  if (!HasEntry(entry)) throw std::out_of_range(fmt::format("The extras data have no entry {}", entry));
  return Pick(Texts[entry].NameSections, entry, language, "name");
}

const std::string& DataForGlossary::Description(int entry, int language) const {
  if (!HasEntry(entry)) throw std::out_of_range(fmt::format("The extras data have no entry {}", entry));
  return Pick(Texts[entry].Descriptions, entry, language, "description");
}

const std::shared_ptr<engine::Sprite>& DataForGlossary::Picture(int entry) const {
  // Returning by reference needs a null pointer that outlives the call, hence the static.
  static const std::shared_ptr<engine::Sprite> kNone;
  if (entry < 0 || entry >= static_cast<int>(ImageSections.size())) return kNone;
  return ImageSections[entry];
}

void LabelSections(const std::vector<engine::Ref<engine::Text>>& labels, const std::vector<LanguageForGlossary>& names,
                   int language) {
  // Stops at the shorter list: with five labels and three names, the last two labels keep their
  // text. A section without a name in the language is skipped too.
  for (size_t section = 0; section < labels.size() && section < names.size(); ++section) {
    const auto& perLanguage = names[section].NameSections;
    if (language >= 0 && language < static_cast<int>(perLanguage.size()))
      labels[section]->SetText(perLanguage[language]);
  }
}

}  // namespace game
