#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The texts in which the phone keeps its chats, calls and feed inside the story's variables, and the small rules
/// that the phone's pages apply to them. All of them take what the script wrote, and skip a piece that is short of
/// its separators rather than index past its end.

/// One message of a chat. "0" before the first "-" is the other party; any other mark is the hero.
struct ChatEntry {
  std::string raw;  ///< As stored, so that the record can be written back unchanged.
  bool fromHero = false;
  std::string text;
};

inline constexpr std::string_view kChatSeparator = "&&&&";
inline constexpr std::string_view kOtherPartyMark = "0";
inline constexpr std::string_view kHeroMark = "1";

/// The entries of a stored conversation as stored, in order; an empty record has none.
std::vector<std::string> ConversationPieces(std::string_view record);
/// Nothing for an entry without a "-", which cannot be shown.
std::optional<ChatEntry> ParseChatEntry(std::string_view raw);
/// The entries that can be shown, in order.
std::vector<ChatEntry> ParseConversation(std::string_view record);
/// What a new line of the chat is stored as.
std::string ChatEntryText(bool fromHero, std::string_view text);
std::string JoinConversation(const std::vector<std::string>& entries);

/// One row of the call log: "name-time", rows joined by "&&".
struct CalledEarlier {
  std::string name;
  std::string time;
};
std::vector<CalledEarlier> ParseCallLog(std::string_view record);

/// Scripts may colour a name with the colour's name, which text markup does not know.
std::string WithGreyAsNumber(std::string_view text);

/// One post or reply of the feed: five fields joined by "%".
struct FeedEntry {
  static constexpr int kFieldCount = 5;
  static constexpr std::string_view kHeroAvatar = "LiamStory19AvatarGG";

  std::vector<std::string> fields;

  const std::string& Author() const { return fields[1]; }
  const std::string& Avatar() const { return fields[2]; }
  const std::string& Liked() const { return fields[3]; }
  const std::string& Text() const { return fields[4]; }
  bool IsHero() const { return Avatar() == kHeroAvatar; }
  /// 1 for a liked entry; nothing for a flag that is neither "0" nor "1".
  std::optional<int> LikePicture() const;
  /// Turns "0" into "1" and back; leaves any other flag alone.
  void ToggleLike();
  std::string Record() const;
};
/// Nothing for a record short of its five fields.
std::optional<FeedEntry> ParseFeedEntry(std::string_view record);

/// A favourite or list entry that the script has made available, with its place in the script's lists.
struct ListedEntry {
  int index = 0;
  std::string name;
};
/// The names joined by "-" against their flags joined by "-"; only a flag of exactly "1" lists its entry. Flags past
/// the last name are ignored; an empty name list lists nothing.
std::vector<ListedEntry> AvailableEntries(std::string_view names, std::string_view flags);
/// A relationship value as a favourite shows it: a negative number is shown as 0, anything else as the script has it.
std::string LoveShown(std::string_view value);

/// The positions of the guide's cards: one for each entry whose text is not empty, with that entry's number.
std::vector<int> GuideCardEntries(const std::vector<std::string>& texts);
/// The card to open on, kept within the cards; 0 when there are none.
int GuideStartCard(int stored, int cardCount);

/// A square of the screen around a point, kept within the screen; x and y from the lower left, all in pixels.
struct CaptureArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
CaptureArea CaptureAround(float centreX, float centreY, float size, int screenWidth, int screenHeight);

}  // namespace game
