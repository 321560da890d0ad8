#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Asset.h"

namespace engine {

/// A text file as it was written.
struct TextAsset : Asset {
  std::string text;
};

/// The texts of one table in one language.
struct StringTable : Asset {
  /// A built-in table, by its name and a locale such as "en"; null when there is none.
  static std::shared_ptr<StringTable> Find(std::string_view table, std::string_view locale);
  static std::string AddressOf(std::string_view table, std::string_view locale);

  /// By key.
  std::map<std::string, std::string, std::less<>> entries;
};

}  // namespace engine
