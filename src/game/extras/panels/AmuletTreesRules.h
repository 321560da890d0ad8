#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class PanelInk;

/// Which entries of the amulet trees show: `prefix` followed by i holds "1" for each shown entry i. An entry that the
/// story does not declare stays hidden, with a logged error.
std::vector<bool> AmuletEntriesShown(const PanelInk& ink, std::string_view prefix, int count);

/// Entry `entry`'s description; empty, with a logged error, where the story declares none.
std::string AmuletDescription(const PanelInk& ink, std::string_view prefix, int entry);

}  // namespace game
