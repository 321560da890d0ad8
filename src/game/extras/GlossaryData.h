#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Schema.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The texts of one entry of an extras panel, by language (0 English, 1 Russian).
struct LanguageForGlossary {
  static void Describe(engine::Schema<LanguageForGlossary>& schema);

  std::vector<std::string> NameSections;
  std::vector<std::string> Descriptions;
};

/// The pictures and texts of one section of a glossary, one tree of the family tree or one group of cards: entry e
/// is picture e of `ImageSections` with texts e of `Texts`.
struct DataForGlossary {
  static void Describe(engine::Schema<DataForGlossary>& schema);

  bool HasEntry(int entry) const;
  /// Throw, naming the entry, when the authored lists lack it.
  const std::string& Name(int entry, int language) const;
  const std::string& Description(int entry, int language) const;
  const std::shared_ptr<engine::Sprite>& Picture(int entry) const;

  std::vector<std::shared_ptr<engine::Sprite>> ImageSections;
  std::vector<LanguageForGlossary> Texts;
};

/// Writes each section's name in the language into its label.
void LabelSections(const std::vector<engine::Ref<engine::Text>>& labels, const std::vector<LanguageForGlossary>& names,
                   int language);

}  // namespace game
