#pragma once

// The jigsaw's plain rules, apart from any scene.

namespace game {

/// The emeralds that unlock a puzzle after `showedAds` adverts: the full price falls in equal steps towards 0 as
/// adverts are watched, rounded up. Worked in single precision, as the catalogue's prices always were; more adverts
/// than `adCost` leave it at 0.
int JigsawUnlockPrice(int brilliantCost, int adCost, int showedAds);

/// Adverts still needed, which may be 0 or negative.
int JigsawRemainingAds(int adCost, int showedAds);

}  // namespace game
