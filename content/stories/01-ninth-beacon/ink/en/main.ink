INCLUDE 1-1-eight-fires.ink
INCLUDE 1-2-keepers-word.ink

// The keeper's lore: six categories of cards. The first number of each list stands for none; each further number n
// unlocks card n of its category, counted from 1.
VAR itemCurrentNumberItem1 = "0"
VAR itemCurrentNumberItem2 = "0"
VAR itemCurrentNumberItem3 = "0"
VAR itemCurrentNumberItem4 = "0"
VAR itemCurrentNumberItem5 = "0"
VAR itemCurrentNumberItem6 = "0"

VAR heldTheTorch = false
VAR eyvindWalksFree = false

-> eight_fires
