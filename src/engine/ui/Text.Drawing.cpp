/*
 * Draws a text in layers: the shadow, the outline, the letters, then underlines and inline
 * pictures. Draw keeps the triangles in `_drawn` and replays them while a From, the record of what
 * shaped them, still compares equal; otherwise DrawText fills the list anew. DrawsAsBefore makes
 * the same comparison without drawing. If the painter's settings cannot be had, the text is drawn
 * directly and nothing is kept.
 */
#include <algorithm>
#include <optional>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Text.Setting.h"

namespace engine {
namespace {

/// The share of the distance field's reach that outlines and blurs may use before they meet its rim.
constexpr float kUsableField = 0.9f;

// In ems from the baseline.
constexpr float kUnderlineTop = -0.11f;
constexpr float kUnderlineBottom = -0.18f;
constexpr float kInlinePictureCentre = 0.35f;
constexpr float kInlinePictureSize = 1.1f;

}  // namespace

std::optional<Text::Drawn::From> Text::Drawn::From::Of(const Text& text, const Painter& painter) {
  const std::optional<PainterSettings> settings = PainterSettings::Of(painter);
  if (!settings) return std::nullopt;
  const Drawn& last = text._drawn;
  // While the tree's counts are those of the last drawing, the size and corner from that drawing
  // stand in for asking the node again.
  const bool isPlacedAsBefore = last.isWhole && last.at == TreeCounts::Now();
  return From{.painter = *settings,
              .setting = &text.Set(kShown, text.Format(isPlacedAsBefore ? last.size : text.GetNode().Size())),
              .topLeft = isPlacedAsBefore ? last.from.topLeft : text.TopLeft(),
              .color = text.color,
              .outlineWidth = text.outlineWidth,
              .outlineColor = text.outlineColor,
              .shadowColor = text.shadowColor,
              .shadowOffset = text.shadowOffset,
              .shadowBlur = text.shadowBlur,
              .visibleCharacters = text.visibleCharacters};
}

bool Text::Drawn::IsFrom(const std::optional<From>& now, const Text& text) const {
  return isWhole && now && from == *now && sprites == text.sprites;
}

// A still text is drawn again from the triangles of the last frame: making them glyph by glyph takes far longer.
void Text::Draw(const Painter& painter) const {
  const std::optional<Drawn::From> from = Drawn::From::Of(*this, painter);
  if (!from) return DrawText(painter);
  Drawn& drawn = _drawn;
  if (!drawn.IsFrom(from, *this)) {
    // The mark stays down while the list is refilled, so a drawing that breaks off halfway is not
    // replayed.
    drawn.isWhole = false;
    if (!drawn.list) drawn.list = std::make_shared<DrawList>();
    drawn.list->Clear();
    drawn.list->BeginPass({});
    DrawText(painter.Into(*drawn.list));
    drawn.from = *from;
    drawn.sprites = sprites;
    // `from` holds only the setting's address. Holding the setting as well keeps a new one from
    // landing at that address and passing for the old.
    drawn.setting = _settings[kShown];
    drawn.isWhole = true;
  }
  // These are renewed after a replay too, so that a change elsewhere in the tree costs the short
  // way only once.
  drawn.at = TreeCounts::Now();
  drawn.size = GetNode().Size();
  painter.Add(*drawn.list);
}

bool Text::DrawsAsBefore(const Painter& painter) const { return _drawn.IsFrom(Drawn::From::Of(*this, painter), *this); }

void Text::DrawText(const Painter& painter) const {
  if (color.a <= 0) return;
  const Painter inBox = painter.Within({.origin = TopLeft()});
  // A layer has its own colour but fades with its letter: a shadow of alpha 0.5 behind a letter of
  // alpha 0.5 is drawn at 0.25.
  const auto behind = [](Color layer) { return [layer](Color letter) { return layer.WithAlpha(layer.a * letter.a); }; };
  // The shadow is that of the outlined letter, so it grows by the outline's width as well.
  if (shadowColor.a > 0)
    DrawGlyphs(inBox.Within({.origin = shadowOffset}), outlineWidth, shadowBlur, behind(shadowColor));
  if (outlineWidth > 0) DrawGlyphs(inBox, outlineWidth, 0, behind(outlineColor));
  DrawGlyphs(inBox, 0, 0, std::identity());
  DrawDecorations(inBox);
}

Color Text::ColorAt(const Setting& shown, int character) const {
  // A tag replaces the text's colour but not its alpha, so fading the text fades its tagged words
  // too.
  const std::optional<Color>& tagged = shown.marked.styles[character].color;
  return tagged ? tagged->WithAlpha(tagged->a * Clamp01(color.a)) : color;
}

void Text::DrawGlyphs(const Painter& painter, float grow, float blur,
                      const std::function<Color(Color)>& colorOf) const {
  const Setting& shown = Shown();
  GlyphAtlas& atlas = Get<GlyphAtlas>();
  for (const TextLayout::Glyph& glyph : shown.layout.glyphs) {
    // A glyph without a font may stand for an inline picture, which DrawDecorations draws.
    if (!glyph.font || !IsVisible(glyph.character)) continue;
    const GlyphAtlas::Entry& entry = atlas.Find(*glyph.font, glyph.id);
    if (!entry.page) continue;
    const float reach = glyph.size * GlyphAtlas::kReach;
    // Border and blur share the usable field, and the border goes first. With a reach of 10, a
    // growth of 4 takes 0.4, and a blur of 8 is then cut from 0.8 to the 0.5 that is left.
    const float border = std::min(grow / reach, kUsableField);
    painter.Fill({.shading = Shading::Glyph,
                  .texture = entry.page,
                  .color = colorOf(ColorAt(shown, glyph.character)),
                  .border = border,
                  .softness = std::min(blur / reach, kUsableField - border)},
                 {glyph.position + entry.area.min * glyph.size, glyph.position + entry.area.max * glyph.size},
                 entry.uv);
  }
}

void Text::DrawDecorations(const Painter& painter) const {
  const Setting& shown = Shown();
  for (const TextLayout::Glyph& glyph : shown.layout.glyphs) {
    if (!IsVisible(glyph.character)) return;
    const CharacterStyle& style = shown.marked.styles[glyph.character];
    if (style.underline) {
      painter.Fill({.color = ColorAt(shown, glyph.character)},
                   {glyph.position + Vec2(0, kUnderlineBottom * glyph.size),
                    glyph.position + Vec2(glyph.advance, kUnderlineTop * glyph.size)});
    }
    // The index comes from the text's markup and may name no sprite, in which case nothing is
    // drawn in its place.
    if (glyph.font || style.sprite < 0 || style.sprite >= std::ssize(sprites) || !sprites[style.sprite]) continue;
    // The longer side becomes 1.1 ems and the shape is kept: a sprite of 64 by 32 in a glyph of
    // size 20 is drawn 22 by 11.
    const Vec2 size = sprites[style.sprite]->Size();
    const Vec2 centre = glyph.position + Vec2(glyph.advance / 2, kInlinePictureCentre * glyph.size);
    painter.Within({.origin = centre})
        .Fill({.texture = sprites[style.sprite], .color = Color().WithAlpha(color.a)},
              Centered(size / std::max(size.x, size.y) * kInlinePictureSize * glyph.size));
  }
}

}  // namespace engine
