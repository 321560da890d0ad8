#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

/// One argument of a step.
struct Word {
  enum class Kind {
    kBare,  ///< A number, a node's name or a keyword.
    kText,  ///< "Text", or "English"|"Russian".
    kKey,   ///< @StringKey.
  };

  Kind kind = Kind::kBare;
  /// For a text, one for each language or one for all.
  std::vector<std::string> forms;

  const std::string& Value() const { return forms.front(); }
};

struct Step {
  /// The argument at `index`; throws when there are fewer.
  const Word& At(size_t index) const;
  const std::string& Text(size_t index) const { return At(index).Value(); }
  double Number(size_t index) const;
  int Int(size_t index) const;
  /// Whether the argument at `index` is that bare word.
  bool Is(size_t index, std::string_view keyword) const;

  std::string name;
  std::vector<Word> arguments;
  std::filesystem::path file;
  int line = 0;
  std::string source;
};

/// Reads a script. Throws, naming file and line, for one that is malformed.
std::vector<Step> ReadScript(const std::filesystem::path& file);
std::vector<Step> ParseScript(const std::string& text, const std::filesystem::path& file);

}  // namespace playtest
