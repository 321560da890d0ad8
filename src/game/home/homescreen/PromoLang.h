#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

namespace game {

/// A strip's pictures in one language.
struct PromoLang {
  static void Describe(engine::Schema<PromoLang>& schema) { schema.Field("HisSprites", &PromoLang::HisSprites); }

  std::vector<std::shared_ptr<engine::Sprite>> HisSprites;
};

}  // namespace game
