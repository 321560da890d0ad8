// Places, darkenings, cut-scenes, effects and sound.

VAR location = FIRST_PLACE
VAR speedForLocKat = "1"
VAR NewPoyavlenieLoc = "0"
VAR LocAfterLoc = 0
VAR LocBefore = 0
VAR LocAfter = 0
VAR TimeStartLocAfter = 0

VAR zatemnenie = 0
VAR newZatemnenie = "0=1"
VAR NewColorZatemneniya = "0,0,0"
VAR NewColorZatemneniyaKat = "0,0,0"
VAR CvetZatemneniEkranaPrismenLocacii = 0

VAR ShowKatscene = 0
VAR KatscenePeredSneboiSceni = 0
VAR starShowManyKats = 0
VAR maniKat = "0"

VAR newLayerForEffect = "0-0-1-0"
VAR tryaskaEkrana = "0"
VAR RedVspyshka = "0"
VAR WhiteVspyshka = "0"

VAR music = FIRST_TRACK
VAR melodia = 0
VAR zapuskMelodii = 0
VAR ZaciklitMelodiu = 0

VAR newShowHideLayer = "0-0"
VAR NumberObjectForAnimation = 0
VAR NumberAnimationInAnimation = 0
VAR NumberSoundInAnimation = 0

// Layers and props of the older stories.
VAR sloi1 = 0
VAR sloi2 = 0
VAR sloi3 = 0
VAR sloi4 = 0
VAR sloi5 = 0
VAR sloi6 = 0
VAR sloi7 = 0
VAR sloi8 = 0
VAR sloi9 = 0
VAR sloi10 = 0
VAR ZaderzhkaZapuskaSloya = 0
VAR VkluchitSloiOnLocationOne = 0
VAR VkluchitSloiOnLocationTwo = 0
VAR VkluchitSloiOnLocationThree = 0
VAR VkluchitSloiOnLocationFour = 0
VAR VkluchitVseSloiOnLocation = 0
VAR PoyavlenieSloiOnLocationOne = 0
VAR PoyavlenieSloiOnLocationTwo = 0
VAR PoyavlenieSloiOnLocationThree = 0
VAR PoyavlenieSloiOnLocationFour = 0
VAR poyavlenieObject = 0
VAR activAvtobus = 0
VAR AvtobusEst = 0
VAR CarJAckEst = 0

// Moves to a place behind a darkening.
=== function place(id) ===
~ location = placeNumber(id)
~ newShowHideLayer = "0-0"
~ frame(0, 0, PLACE_SCALE)

// Moves to a place by a slow cross-fade.
=== function dissolve(id) ===
~ place(id)
~ NewPoyavlenieLoc = "1"

// Shows one place for a few wordless seconds on the way to another.
=== interlude(stopover, seconds, destination) ===
~ LocAfterLoc = 1
~ narrate()
~ LocBefore = placeNumber(stopover)
~ LocAfter = placeNumber(destination)
~ TimeStartLocAfter = seconds
~ newShowHideLayer = "0-0"
~ frame(0, 0, PLACE_SCALE)
(interlude)
->->

// Time passes: the screen darkens and clears before the line.
=== function blackout() ===
~ zatemnenie = 1

// The same through a colour (0 to 255 a channel), and quicker.
=== function dip(red, green, blue) ===
~ funcZatemnenie(1, 1, red, green, blue)

// Dims the place until the next darkening.
=== function dim() ===
~ zatemnenie = 2

// Shows a picture before the line.
=== function cutscene(id) ===
~ ShowKatscene = cutsceneNumber(id)

// Adds a further picture to the one just named.
=== function then_cutscene(id) ===
{ starShowManyKats:
    ~ maniKat = "{maniKat}-{cutsceneNumber(id)}"
- else:
    ~ maniKat = "{cutsceneNumber(id)}"
}
~ starShowManyKats = 1

CONST BLUR = 1
CONST DAMAGE = 2
CONST BLINK = 3
CONST DRINK = 4

=== function effect_on(kind) ===
~ newLayerForEffect = "{kind}-1-1-0"

=== function effect_off(kind) ===
~ newLayerForEffect = "{kind}-0-1-0"

=== function shake() ===
~ tryaskaEkrana = "1"

=== function red_flash() ===
~ RedVspyshka = "1"

=== function white_flash() ===
~ WhiteVspyshka = "1"

// One flag for each switchable layer of the place: "1-0" shows the first and hides the second.
=== function layers(flags) ===
~ newShowHideLayer = "1-" + flags

// The place's skeleton wakes, and stays awake while the story is there.
=== function wake() ===
~ NumberAnimationInAnimation = 1

=== function play(id) ===
~ music = trackNumber(id)

// Plays a melody once over the music. The same one plays again only after another, or `silence()`.
=== function melody(id) ===
~ melodia = melodyNumber(id)
~ ZaciklitMelodiu = 0

=== function loop_melody(id) ===
~ melodia = melodyNumber(id)
~ ZaciklitMelodiu = 1

=== function silence() ===
~ melodia = 0
~ ZaciklitMelodiu = 0

// The game calls the functions below to put a request back to rest once it has been served.

=== function funcZatemnenie(kind, rate, red, green, blue) ===
~ newZatemnenie = "{kind}={rate}"
~ funcColorZatemn(red, green, blue)

=== function funcColorZatemn(red, green, blue) ===
~ NewColorZatemneniya = "{red},{green},{blue}"

=== function funcManyKatScenes(chained, rate, red, green, blue, beforePlace, chain) ===
~ starShowManyKats = chained
~ speedForLocKat = rate
~ NewColorZatemneniyaKat = "{red},{green},{blue}"
~ KatscenePeredSneboiSceni = beforePlace
~ maniKat = chain

=== function funcShowAnimationOnLoc(objectNumber, pose, soundNumber, spare, textDelay) ===
~ NumberObjectForAnimation = objectNumber
~ NumberAnimationInAnimation = pose
~ NumberSoundInAnimation = soundNumber
~ ZaderzhkaTexta = textDelay
