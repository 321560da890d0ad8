#pragma once

#include <string>

#include "engine/base/Data.h"

namespace pack {

/// Refuses a text of `key` whose places for values would reach the player broken: a "{" left open or a "}" that opens
/// nothing, a name that is no name, a plural short of the forms that its language chooses from ("{count|emerald|
/// emeralds}", "{count|изумруд|изумруда|изумрудов}"), and a place that only one of the two languages has. `texts`
/// holds the text of each language.
void CheckPlaceholders(const std::string& key, const engine::Data& texts);

}  // namespace pack
