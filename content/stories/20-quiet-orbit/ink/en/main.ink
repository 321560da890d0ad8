INCLUDE 1-1-breakfast.ink
INCLUDE 2-1-ring.ink

// What the commander has made of Juno, and what came of the games.
VAR knowsJuno = false
VAR beaconAnswered = false
VAR powerHeld = false

-> six_at_breakfast
