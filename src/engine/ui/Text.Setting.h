/*
 * Holds a text's inputs beside the markup and layout made from them.
 */
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"

namespace engine {

struct Text::Setting {
  std::string text;
  CharacterStyle style;
  bool richText;
  TextFormat format;

  MarkedText marked;
  TextLayout layout;
};

}  // namespace engine
