#pragma once

namespace game {

/// Where the level table lists a chapter's characters. The lists moved twice as stories grew.
enum class NpcLists {
  OfChapter,  ///< `SeriiSprites::nameRu` and `nameEn`.
  FirstForm,  ///< `NumLevel::nameRu` and `nameEn`.
  Current,    ///< `NumLevel::NameNpcRussian`, `NameNpcEnglish` and `SpriteNameNpc`.
};

/// A chapter of a story, all counted from 1, and the conventions that it was written for.
struct ChapterPosition {
  int story = 0;
  int book = 0;
  int chapter = 0;

  NpcLists NpcListsInUse() const;
  /// The game, not the script, keeps track of which character stands on the left.
  bool GamePlacesLeftNpc() const;
  /// The script colours the darkening around cut-scenes apart from that between places.
  bool HasCutSceneColor() const;
  /// Locations keep the scale of their templates.
  bool HasUnscaledLocations() const { return story == 1 && book == 1 && chapter < 4; }

  bool operator==(const ChapterPosition&) const = default;
};

}  // namespace game
