#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ink {
class Story;
}

/// Rules of the story scene that need no scene.
namespace game {

/// Values of `InkVar::kPropAppearance`.
enum class PropState { Absent = 0, Appears = 1, Disappears = 2, InPlace = 4 };

/// From then on nothing is saved, until the game is started anew.
bool MaintenanceIsAnnounced();

/// Whether a tap may store the story's state at this line.
bool MaySaveOnTap(ink::Story& story);

/// A shop, the name input, an ending or a mini-game takes the place of the current line.
bool OverlayIsRequested(ink::Story& story);
/// The flower game, which the scene shows over its place, takes the place of the current line too. It empties its
/// variable at the first pick, so this holds only until then.
bool FlowerGameIsRequested(ink::Story& story);

/// Scripts cannot always spell a name with its space; puts the space back in the variable that holds it.
void RestoreSpacesInNames(ink::Story& story, const std::vector<std::string>& names);

/// Empties the list of pending choices in a saved state.
std::string WithoutSavedChoices(std::string_view state);

std::string WithoutLineBreak(std::string_view line);
bool HasCyrillicLetter(std::string_view text);

/// "Lucan_2" is shown as "Lucan": the ending only picks the character's look.
std::string WithoutLookNumber(std::string_view speaker);

struct Epigraph {
  std::string quotation;
  std::string source;
};

/// Reads "quotation = source".
Epigraph ParseEpigraph(std::string_view line);

}  // namespace game
