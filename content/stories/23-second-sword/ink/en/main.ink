INCLUDE 1-1-trial.ink
INCLUDE 2-1-second-sword.ink
INCLUDE games.ink

// Mara came to the library with Ilse, rather than after her.
VAR maraCame = false

// The inventory: what Ilse holds ("0" not held), each with its description; the pictures are Story23ItemSprite0 and
// on. The special items have slots of their own.
VAR Story23Item0 = 1
VAR Story23ItemDescription0 = "Mara's letter of admission, copied out by candlelight in my best imitation of her hand. The seal is real; I took it off a jar of Father's quince jam."
VAR Story23Item1 = 0
VAR Story23ItemDescription1 = "The key to the attic room. One key, one room, one cadet on the register, and two pillows that Kit swears he knows nothing about."
VAR Story23Item2 = 0
VAR Story23ItemDescription2 = "A practice foil from the academy's racks, blunted at the point. Kit says it has been broken twice and forgiven both times."
VAR Story23Item3 = 0
VAR Story23ItemDescription3 = "A fencing mask with a mended mesh. Behind it nobody can tell which Vell is which, which is the whole point."
VAR Story23Item4 = 0
VAR Story23ItemDescription4 = "A left-hand glove of old leather, stiff with someone else's work. It fits me, and it fits Mara, and it fits nobody else in the salle."
VAR Story23Item5 = 0
VAR Story23ItemDescription5 = "Blue chalk for the blade. Rub it on the point, and every touch leaves a mark that no one can argue with."
VAR Story23Item6 = 0
VAR Story23ItemDescription6 = "A dark lantern with a sliding shutter, for going where the candles have been put out."
VAR Story23Item7 = 0
VAR Story23ItemDescription7 = "The library key, warm from Kit's pocket. He gave it to me without being asked, and did not look at me while he did."
VAR Story23ItemSpecial0 = 0
VAR Story23ItemDescriptionSpecial0 = "The second sword of Saint Ysolde: a plain blade with two grips, one above the other, made for two hands that are not one person's."
VAR Story23ItemSpecial1 = 1
VAR Story23ItemDescriptionSpecial1 = "Half a silver locket. Mara has the other half. Put together, they show our mother; apart, each shows one of us."
VAR Story23ItemSpecial2 = 0
VAR Story23ItemDescriptionSpecial2 = "Master Anselm's seal, lent for one night. With it a cadet may go anywhere in the academy, even where the candles are out."

// The map of the academy: each section "0" unknown, "1" been there, "2" heard of, with its name and description.
VAR MapSection0 = 1
VAR MapSectionName0 = "The gate"
VAR MapSectionDescription0 = "Two crossed swords over iron bars, and the motto: a sword is a question. Mara and I arrived here on the same morning, each in the other's name."
VAR MapSection1 = 2
VAR MapSectionName1 = "The great salle"
VAR MapSectionDescription1 = "Tall windows, racks of blades and the painted circle where bouts are fought. Master Anselm's floor: nobody cries on it."
VAR MapSection2 = 0
VAR MapSectionName2 = "The attic room"
VAR MapSectionDescription2 = "One bed, one desk, one round window on the city. The cadet's book lives on the desk and reads over our shoulders."
VAR MapSection3 = 0
VAR MapSectionName3 = "The armoury"
VAR MapSectionDescription3 = "Kit's kingdom behind the salle: oil, iron and a lamp that is never quite out. The racks go back further than the wall should allow."
VAR MapSection4 = 0
VAR MapSectionName4 = "The founder's library"
VAR MapSectionDescription4 = "Shelves up to the vault, a ladder nobody climbs and Saint Ysolde's portrait between two candles. Out of bounds after dark."
VAR MapSection5 = 0
VAR MapSectionName5 = "The old tower"
VAR MapSectionDescription5 = "Where the twins who founded the academy lived. It has been locked for two hundred years, and the lock has been oiled last week."

// The cadet's book: its sections ("1-" and the photo code when open), the page and section last open, and the
// favourites' pages with how Ilse stands with each.
VAR GGCaseSection0 = "1-1"
VAR GGSectionName0 = "The cadet's book"
VAR GGSectionDescription0 = "Bound in blue leather, stamped with one name. Whatever its cadet learns, it writes down by itself, in her own hand, and it is never wrong about what she has learnt."
VAR GGCaseSection1 = "0-2"
VAR GGSectionName1 = "The first guard"
VAR GGSectionDescription1 = "Point high, wrist loose, weight on the back foot. Held twice on the first day, by two cadets who are one on the register."
VAR GGCaseSection2 = "0-1"
VAR GGSectionName2 = "The echo step"
VAR GGSectionDescription2 = "Step in, step back, and the blade arrives a breath after you. The book says it was taught here once to pairs, and then never again."
VAR GGCaseSection3 = "0-3"
VAR GGSectionName3 = "The second sword"
VAR GGSectionDescription3 = "Not a blade. The one who fences beside you. The founders were two, and signed one name."
VAR GGLastSection = 0
VAR WhatLastPage = -1
VAR LoveName = "Heart"
VAR FriendshipName = "Trust"
VAR FavoriteCase0 = 0
VAR FavoriteName0 = "Teodor Marr"
VAR FavoriteCaseDescription0 = "Champion of the third year. Has never been told no, and took it personally when we told him twice in one morning."
VAR TeodorLove = 0
VAR TeodorFriendship = 0
VAR FavoriteCase1 = 0
VAR FavoriteName1 = "Kit"
VAR FavoriteCaseDescription1 = "Keeps the armoury, mends masks, bills for blades. Sees everything and writes down only what he must."
VAR KitLove = 0
VAR KitFriendship = 0
VAR FavoriteCase2 = 0
VAR FavoriteName2 = "Mara"
VAR FavoriteCaseDescription2 = "My sister, eleven minutes older. Wanted the cello, came for the sword, and still will not share the last plum."
VAR MaraLove = 3
VAR MaraFriendship = 2

-> the_entrance_trial
