INCLUDE 1-1-breakfast.ink
INCLUDE 2-1-ring.ink

// Что командир поняла о Юноне и чем кончились игры.
VAR knowsJuno = false
VAR beaconAnswered = false
VAR powerHeld = false

-> six_at_breakfast
