INCLUDE 1-1-eight-fires.ink
INCLUDE 1-2-keepers-word.ink

VAR heldTheTorch = false
VAR eyvindWalksFree = false

-> eight_fires
