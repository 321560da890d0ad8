// For a story with several wardrobes. The game knows such a story by these variables being declared.

VAR SwitchWardrobeIndex = 0
VAR getOutfitInWardrobeIdx = "0-0-0-0"

=== function switch_wardrobe(number) ===
~ SwitchGarderob = number
~ SwitchWardrobeIndex = number

// Puts an outfit, hairstyle, piece of jewellery or accessory into the wardrobe, at its price. One to a line.
=== function offer(id) ===
~ getOutfitInWardrobeIdx = outfitString(id)
