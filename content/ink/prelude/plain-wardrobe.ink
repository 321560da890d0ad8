// For a story with one wardrobe, in place of indexed-wardrobe.ink.

=== function offer(id) ===
~ getOutfitInWardrobe = outfitString(id)
