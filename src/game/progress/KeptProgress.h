#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/Slot.h"
#include "game/progress/StoryData.h"

namespace game {

/// Tells apart the contents of a stored record: equal texts give equal versions. A record that the server does not
/// hold has the version "".
std::string VersionOf(const Slot& slot);
std::string VersionOf(const StoryDataInfo& story);

/// How far a slot has read: its book and chapter, and within the chapter its story state's history, the count of its
/// visits to the script's passages, and the place that it stands at in the passage that it reads.
struct Reading {
  int book = 0;
  int chapter = 0;
  std::int64_t visits = 0;
  std::string passage;
  int place = 0;

  void JsonMembers(auto& json) {
    json("Book", book);
    json("Chapter", chapter);
    json("Visits", visits);
    json("Passage", passage);
    json("Place", place);
  }
};

/// None for a slot whose story state holds no such history, as a slot never read.
std::optional<Reading> ReadingOf(const Slot& slot);
/// A later chapter, or in the same chapter a longer history; with as long a one, further on in the same passage.
bool HasReadFurther(const Reading& later, const Reading& earlier);

/// Progress that the server has not taken yet, kept on the device until it does. Each mark of the upload queues is
/// kept with the records that it stands for, and with the version of each that the server held when it was kept:
/// the record goes out again only while the server still holds that version, so that it never overwrites a save
/// that reached the server later, from this device or another. The records of one story are judged together.
struct KeptProgress {
  enum class Queue { Slots = 0, Stories = 1, Pairs = 2 };

  struct Mark {
    Queue queue = Queue::Slots;
    int storyId = 0;
    std::optional<int> slotId;
    std::optional<Slot> slot;
    std::string slotBase;
    /// How far the slot that the server held had read; absent in files of older versions.
    std::optional<Reading> slotBaseReading;
    std::optional<StoryDataInfo> story;
    std::string storyBase;

    void JsonMembers(auto& json) {
      json("Queue", queue);
      json("StoryId", storyId);
      json("SlotId", slotId);
      json("Slot", slot);
      json("SlotBase", slotBase);
      json("SlotBaseReading", slotBaseReading);
      json("Story", story);
      json("StoryBase", storyBase);
    }
  };

  int playerId = 0;
  /// In the order of the queues, and in each queue's order.
  std::vector<Mark> marks;

  void JsonMembers(auto& json) {
    json("PlayerId", playerId);
    json("Marks", marks);
  }
};

/// How a record kept on the device stands to the server's copy.
enum class KeptStanding {
  Taken,      ///< The server holds it already.
  Newer,      ///< The server still holds what it held when the record was kept, or a save that read no further.
  Overtaken,  ///< The server has stored another save since.
};
KeptStanding Judge(const std::string& keptVersion, const std::string& baseVersion, const std::string& serverVersion);
/// For a slot: another save of it overtakes the kept one only when it has read further than the save that the kept
/// one was made from. A save that writes back what its device loaded, as an opening does, carries no reading. Where
/// either reading is unknown, every other save overtakes it.
KeptStanding Judge(const std::string& keptVersion, const std::string& baseVersion, const std::string& serverVersion,
                   const std::optional<Reading>& baseReading, const std::optional<Reading>& serverReading);

/// The file in the data folder, beside the preferences.
inline constexpr const char* kKeptProgressFile = "unsent-progress.json";

/// None when there is no such file. One that cannot be read is set aside, logged, and read as none.
std::optional<KeptProgress> ReadKeptProgress();
/// Writes the file anew, or removes it when nothing is kept. Throws `std::system_error`.
void WriteKeptProgress(const KeptProgress& kept);

}  // namespace game
