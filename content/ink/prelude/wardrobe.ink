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
VAR SwitchWardrobeIndex = 0
VAR getOutfitInWardrobe = "0-0-0-0"
VAR getOutfitInWardrobeIdx = "0-0-0-0"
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

=== open_shop(kind) ===
~ garderob = kind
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
(room shop)
->->

=== ask_name(number) ===
~ numInputName = number
~ showname = 1
(name input)
->->

=== function switch_wardrobe(number) ===
~ SwitchGarderob = number
~ SwitchWardrobeIndex = number

=== function wear_outfit(id) ===
~ PutOnClothe = "1-" + outfitAddress(id)

=== function wear_hair(id) ===
~ PutOnHairs = "1-" + hairAddress(id)
