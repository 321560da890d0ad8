#pragma once

#include "Traveller.h"

namespace playtest {

/// A new player's first visit, through everything that costs or pays: the appearance choice, a paid choice, a
/// purchase, a chapter's end, the next chapter and a spin of the wheel. Throws when it cannot be finished.
void MakeJourney(Player& player, Traveller& traveller);

/// Throws unless device and server both hold exactly what the journey leads to.
void CheckJourneyOutcome(Player& player);

}  // namespace playtest
