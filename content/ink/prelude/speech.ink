// Who speaks, with what face, and where the box stands. A speaker holds until the next is named.

CONST NARRATOR = "..."
CONST HINT = "Подсказка"

VAR name = NARRATOR
VAR Gven = HERO_NAME
VAR emocii = "0"
VAR emociiNPC = 0
VAR GGRight = 0
VAR NPCleft = ""
VAR NPCLeftRight = 1
VAR personagest = 1
VAR poyavleniePersa = 0
VAR heightPers = 0
VAR litleGven = 0
VAR ChangeFace = 0
VAR ZaderzhkaTexta = "0"
VAR ZaderzhkaStata = "0"
VAR namewindow = ""
VAR messageNewDescriptionInGlossary = "0"

=== function narrate() ===
~ name = NARRATOR

=== function hint() ===
~ name = HINT

=== function hero(mood) ===
~ name = Gven
~ emocii = heroMoodNumber(mood)

// The hero's thought, on the narrator's plate.
=== function think() ===
~ name = "%" + Gven

=== function say(who, mood) ===
~ name = speakerName(who)
~ emociiNPC = moodNumber(who, mood)

// Puts a character on the hero's side of the screen until `stand_right()`.
=== function stand_left(who) ===
~ NPCleft = speakerName(who)

=== function stand_right() ===
~ NPCleft = ""

CONST FROM_THE_SIDE = 0
CONST FROM_BELOW = 1
CONST FROM_AFAR = 2

// How characters enter from now on. The last two stand in the middle.
=== function entrances(kind) ===
~ poyavleniePersa = kind

// Lowers the speakers' boxes from now on by 0, 1 or 2 steps. Choices need step 0.
=== function lower_boxes(steps) ===
~ heightPers = steps

// The hero next enters with another of the faces that the player owns, counted from 1.
=== function change_face(number) ===
~ ChangeFace = number

// The hero next enters as one of story.yaml's `variants`, counted from 1; 0 is herself.
=== function hero_variant(number) ===
~ litleGven = number

// Holds the next line back.
=== function pause(seconds) ===
~ ZaderzhkaTexta = seconds

// A short note that slides in over the story.
=== function notice(words) ===
~ namewindow = words
