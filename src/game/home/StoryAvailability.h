#pragma once

#include "game/core/Lang.h"
#include "game/home/NameSpaceMain.h"

namespace game {

class ForOpisnayaHistory;
class ProgressService;
struct Slot;
struct StoryDataInfo;
struct StoryDescriptor;

/// Whether the player has read any of the story in this slot.
bool HasBegun(const StoryDataInfo& story, const Slot& slot);

/// Whether a chapter is out in a language. A story without a descriptor has none out.
bool IsReleased(const StoryDescriptor* descriptor, int book, int chapter, Lang lang);
bool IsReleased(const ForOpisnayaHistory& catalogue, int story, int book, int chapter, Lang lang);

/// Where the story's current slot stands, by the release descriptors or by the catalogue.
Availability AvailabilityOf(ProgressService& progress, int story, Lang lang);
Availability AvailabilityOf(ProgressService& progress, const ForOpisnayaHistory& catalogue, int story, Lang lang);

}  // namespace game
