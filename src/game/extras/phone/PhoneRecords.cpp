/*
 * Takes apart and puts back together the separator-joined texts that hold the phone's chats, call
 * log, feed and lists, and does the small arithmetic for guide cards and screen captures. The
 * functions share no state: they take their input as arguments and return new values. A chat is
 * read by cutting the record into raw pieces and parsing them, and written by marking new lines
 * with ChatEntryText and joining the pieces. Raw pieces are kept beside the parsed form so that a
 * chat can be stored again unaltered.
 */
#include "game/extras/phone/PhoneRecords.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {
constexpr std::string_view kEntryMarkSeparator = "-";
constexpr std::string_view kCallSeparator = "&&";
constexpr std::string_view kCallFieldSeparator = "-";
constexpr std::string_view kFeedSeparator = "%";
constexpr std::string_view kListSeparator = "-";
constexpr std::string_view kAvailable = "1";
constexpr std::string_view kGreyByName = "color=Gray";
constexpr std::string_view kGreyByNumber = "color=#696969";
}  // namespace

std::vector<std::string> ConversationPieces(std::string_view record) {
  if (record.empty()) return {};
  return engine::Split(record, kChatSeparator);
}

std::optional<ChatEntry> ParseChatEntry(std::string_view raw) {
  if (raw.find(kEntryMarkSeparator) == std::string_view::npos) return std::nullopt;
  // The cut is at the first "-", so later ones stay in the text: "0-well-known" gives the mark "0"
  // and the text "well-known".
  auto [mark, text] = SplitFirst(raw, kEntryMarkSeparator);
  // An empty mark counts as the hero's too, since the comparison is with "0" alone.
  return ChatEntry{.raw = std::string(raw), .fromHero = mark != kOtherPartyMark, .text = std::move(text)};
}

std::vector<ChatEntry> ParseConversation(std::string_view record) {
  std::vector<ChatEntry> entries;
  for (const std::string& raw : ConversationPieces(record)) {
    if (auto entry = ParseChatEntry(raw)) entries.push_back(std::move(*entry));
  }
  return entries;
}

std::string ChatEntryText(bool fromHero, std::string_view text) {
  return std::string(fromHero ? kHeroMark : kOtherPartyMark) + std::string(kEntryMarkSeparator) + std::string(text);
}

std::string JoinConversation(const std::vector<std::string>& entries) {
  std::string record;
  for (size_t entry = 0; entry < entries.size(); ++entry) {
    // The separator goes between entries and not after the last, so that reading the record back
    // yields no extra piece. No entries give an empty record, which ConversationPieces reads as
    // none.
    if (entry > 0) record += kChatSeparator;
    record += entries[entry];
  }
  return record;
}

std::vector<CalledEarlier> ParseCallLog(std::string_view record) {
  std::vector<CalledEarlier> rows;
  if (record.empty()) return rows;
  for (const std::string& entry : engine::Split(record, kCallSeparator)) {
    std::vector<std::string> parts = engine::Split(entry, kCallFieldSeparator);
    // "Anna-12:30&&Max" gives one row, as "Max" has no time to show. Parts after the second are
    // ignored.
    if (parts.size() < 2) continue;
    rows.push_back({.name = WithGreyAsNumber(parts[0]), .time = std::move(parts[1])});
  }
  return rows;
}

std::string WithGreyAsNumber(std::string_view text) { return engine::ReplaceAll(text, kGreyByName, kGreyByNumber); }

std::optional<int> FeedEntry::LikePicture() const {
  if (Liked() == "0") return 0;
  if (Liked() == "1") return 1;
  return std::nullopt;
}

void FeedEntry::ToggleLike() {
  // Index 3 is the field that Liked() reads. The fields must have passed ParseFeedEntry, because
  // nothing here checks their number.
  if (const auto liked = LikePicture()) fields[3] = *liked == 1 ? "0" : "1";
}

std::string FeedEntry::Record() const {
  std::string record;
  // Goes through the fields actually present rather than kFieldCount, so a record that came with
  // more than five is written back whole.
  for (size_t field = 0; field < fields.size(); ++field) {
    if (field > 0) record += kFeedSeparator;
    record += fields[field];
  }
  return record;
}

std::optional<FeedEntry> ParseFeedEntry(std::string_view record) {
  FeedEntry entry{engine::Split(record, kFeedSeparator)};
  // The accessors index the fields unchecked, and this test is what makes that valid.
  if (entry.fields.size() < FeedEntry::kFieldCount) return std::nullopt;
  return entry;
}

std::vector<ListedEntry> AvailableEntries(std::string_view names, std::string_view flags) {
  std::vector<ListedEntry> listed;
  if (names.empty()) return listed;
  const std::vector<std::string> allNames = engine::Split(names, kListSeparator);
  const std::vector<std::string> allFlags = engine::Split(flags, kListSeparator);
  // The shorter list decides: "Anna-Max-Eva" against "1-0" looks at two names and lists Anna
  // alone.
  const size_t count = std::min(allNames.size(), allFlags.size());
  for (size_t index = 0; index < count; ++index) {
    if (allFlags[index] == kAvailable) listed.push_back({static_cast<int>(index), allNames[index]});
  }
  return listed;
}

std::string LoveShown(std::string_view value) {
  const auto number = ParseNumber(value);
  // "-5" becomes "0", while "7" and a text that is no number pass through unchanged.
  return number && *number < 0 ? "0" : std::string(value);
}

std::vector<int> GuideCardEntries(const std::vector<std::string>& texts) {
  std::vector<int> entries;
  for (int entry = 0; entry < std::ssize(texts); ++entry) {
    // Positions are those in the full list: "a", "", "c" gives 0 and 2.
    if (!texts[entry].empty()) entries.push_back(entry);
  }
  return entries;
}

// The empty case comes first because std::clamp needs its lower bound not to exceed the upper,
// which would be -1 here. With 3 cards a stored 7 opens card 2.
int GuideStartCard(int stored, int cardCount) { return cardCount <= 0 ? 0 : std::clamp(stored, 0, cardCount - 1); }

CaptureArea CaptureAround(float centreX, float centreY, float size, int screenWidth, int screenHeight) {
  // Against each edge in turn, as the square would be shifted; a screen smaller than the square starts it at 0.
  auto origin = [size](float centre, int screen) {
    // With a size of 400 on a screen 1080 wide, a centre of 1000 starts at 800 and is moved back
    // to 680, and a centre of 100 starts at -100 and is moved to 0.
    const float start = centre - size / 2;
    return std::max(0.0f, std::min(start, static_cast<float>(screen) - size));
  };
  const int x = static_cast<int>(origin(centreX, screenWidth));
  const int y = static_cast<int>(origin(centreY, screenHeight));
  auto length = [size](int start, int screen) {
    // On a screen 300 wide the square of 400 starts at 0 and is cut to 300. The inner max keeps
    // the upper bound at 1 or more, so the clamp stays valid and the area is not empty.
    return std::clamp(static_cast<int>(size), 1, std::max(1, screen - start));
  };
  return {x, y, length(x, screenWidth), length(y, screenHeight)};
}

}  // namespace game
