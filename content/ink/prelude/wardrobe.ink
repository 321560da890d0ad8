// Shops, name input and the hero's look.

VAR garderob = 0
VAR Room = 0
VAR showname = 0
VAR numInputName = 0

// Which of its kind a shop opens.
VAR NumberViborVneshnosti = 0
VAR nomerzapuskaGarderoba = 0
VAR nomerzapuskaHair = 0
VAR nomerzapuskaUkrasheniaya = 0
VAR nomerzapuskaAccessories = 0
VAR nomerzapuskaFace = 0
VAR nomerzapuskaGarderobaNPC = 0
VAR nomerzapuskaPredmety = 0
VAR nomerzapuskaRoom = 0

// What the player picked; the game writes these.
VAR odejda = 0
VAR pricheska = 0
VAR numUkrasheniya = 0
VAR numAccessories = 0
VAR numFace = 0
VAR numEyes = 0
VAR numForHairColor = 0
VAR numNPC = 0
VAR numPredmeta = 0
VAR numRoom = 0
VAR FileNameFace = ""
VAR FileNameDress = ""
VAR FileNameHair = ""
VAR FileNameDecoration = ""
VAR FileNameAccessories = ""

VAR SwitchGarderob = 0
VAR getOutfitInWardrobe = "0-0-0-0"
VAR PutOnClothe = "0-0"
VAR PutOnHairs = "0-0"
VAR DestroyDecoration = "0"
VAR CheckBuyDress = "-1"
VAR CheckRoulletNpc = "-1"

// Locks: items that the player cannot take off.
VAR nemenyamauyaOdejda = 0
VAR prisvoenieOdejdi = 0
VAR nemenyamauyaPricheska = 0
VAR nemenyamauyaAccesuar = 0
VAR nemenyamauyaThings = 0
VAR nemenyaemayaUkrasheniya = 0
VAR blockWardrobe = 0

// Opens one of story.yaml's `shops`, of whatever kind.
=== shop(id) ===
~ temp number = shopNumber(id)
{ shopKind(id):
- 0: -> room_shop(number)
- 1: -> choose_appearance(number)
- 2: -> hair_shop(number)
- 3: -> outfit_shop(number)
- 4: -> jewellery_shop(number)
- 6: -> item_shop(number)
- 7: -> character_look_shop(number)
- 8: -> face_shop(number)
- else: -> accessory_shop(number)
}

// The speaker of the spent line would come back when the shop closes, and stay over the next one.
=== open_shop(kind) ===
~ garderob = kind
~ narrate()
(shop)
->->

=== choose_appearance(number) ===
~ NumberViborVneshnosti = number
-> open_shop(1)

=== hair_shop(number) ===
~ nomerzapuskaHair = number
-> open_shop(2)

=== outfit_shop(number) ===
~ nomerzapuskaGarderoba = number
-> open_shop(3)

=== jewellery_shop(number) ===
~ nomerzapuskaUkrasheniaya = number
-> open_shop(4)

=== makeup_shop(number) ===
~ nomerzapuskaUkrasheniaya = number
-> open_shop(5)

=== item_shop(number) ===
~ nomerzapuskaPredmety = number
-> open_shop(6)

=== character_look_shop(number) ===
~ nomerzapuskaGarderobaNPC = number
-> open_shop(7)

=== face_shop(number) ===
~ nomerzapuskaFace = number
-> open_shop(8)

=== accessory_shop(number) ===
~ nomerzapuskaAccessories = number
-> open_shop(9)

=== room_shop(number) ===
~ nomerzapuskaRoom = number
~ Room = 1
~ narrate()
(room shop)
->->

// The id of the place that was taken in the last room shop, and of the gift that was taken last.
=== function chosen_room() ===
~ return roomId(numRoom)

=== function chosen_gift() ===
~ return giftId(numPredmeta)

// 0 is the hero; story.yaml's `names` count from 1.
=== ask_name(number) ===
~ numInputName = number
~ showname = 1
~ narrate()
(name input)
->->

// Whether the hero is wearing the outfit.
=== function wearing(id) ===
~ return FileNameDress == outfitAddress(id)

// Ask on one line whether the outfit is bought; read `outfit_is_bought()` after that line has been shown.
=== function ask_about_outfit(id) ===
~ CheckBuyDress = outfitNumber(id)

=== function outfit_is_bought() ===
~ return CheckBuyDress == "-2"

=== function lose_jewellery() ===
~ DestroyDecoration = "1"

// These force an item on the hero and block the wardrobe until `unlock_look()`.
=== function lock_outfit(id) ===
~ nemenyamauyaOdejda = outfitLock(id)

=== function lock_hair(id) ===
~ nemenyamauyaPricheska = hairLock(id)

=== function lock_jewellery(id) ===
~ nemenyaemayaUkrasheniya = jewelleryLock(id)

=== function lock_accessory(id) ===
~ nemenyamauyaThings = accessoryLock(id)

=== function block_wardrobe() ===
~ blockWardrobe = 1

=== function unlock_look() ===
~ nemenyamauyaOdejda = 0
~ nemenyamauyaPricheska = 0
~ nemenyaemayaUkrasheniya = 0
~ nemenyamauyaThings = 0
~ blockWardrobe = 0

=== function wear_outfit(id) ===
~ PutOnClothe = "1-" + outfitAddress(id)

=== function wear_hair(id) ===
~ PutOnHairs = "1-" + hairAddress(id)
