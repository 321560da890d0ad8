#pragma once

#include <string>

namespace game {

/// Preferences through which the story page, the loading scene and the story scene talk.
namespace pref {

inline constexpr const char* kStoryNumber = "numLVL";
inline constexpr const char* kStartMode = "seiaStart";  ///< A `StartMode`.
inline constexpr const char* kChapterBegun = "nachaloSerii";
inline constexpr const char* kChapter = "seria";
inline constexpr const char* kKeysHandedOver = "KeysVremenno";  ///< The balance after the chapter took its key.
inline constexpr const char* kStateTaken = "OtpravlenJsonNaServer";
inline constexpr const char* kExpectedPosition = "MustBe";  ///< "story-book-chapter".
inline constexpr const char* kSoundOff = "Music";
inline constexpr const char* kChapterEndAdvert = "ReklamavKonceSerii";
inline constexpr const char* kBook = "book";
inline constexpr const char* kChapterBeingRead = "seriaNow";
inline constexpr const char* kRestartBook = "RestartBook";

inline std::string StoryLaunched(int story) { return "IstoriyaZapushena" + std::to_string(story); }
inline std::string OutfitAtChapterStart(int story) { return "DressNowNachalosSerii" + std::to_string(story); }
inline std::string StoryWasLoaded(int story) { return "StoryWasLoaded" + std::to_string(story); }

}  // namespace pref

/// The story whose position is compared with `pref::kExpectedPosition`.
inline constexpr int kStoryWithPositionCheck = 10;

/// Tags by which the story scene's objects are found.
struct StoryTag {
  static constexpr const char* kController = "Ink";
  static constexpr const char* kRig = "Location";
  static constexpr const char* kLocation = "Loc";
  static constexpr const char* kFadingLocation = "LocDel";
  static constexpr const char* kCutScene = "KatScene";
};

/// The render layer of the plain view, and the only one that the blurred view draws.
inline constexpr const char* kPlainLayer = "Default";
inline constexpr const char* kBlurredLayer = "MyLocLayer";

/// The z scale that locations, and the rig that frames them, are given.
inline constexpr float kLocationDepth = 1.6f;

}  // namespace game
