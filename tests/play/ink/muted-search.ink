VAR WhatItemsName = "Story23Item2-Story23Item3-Story23Item4-Story23Item5-Story23Item6"
VAR Story23Item2 = 0
VAR Story23Item3 = 0
VAR Story23Item4 = 0
VAR Story23Item5 = 0
VAR Story23Item6 = 0
~ place("salle")
~ narrate()
The armoury.
-> minigame(1, 1) ->
Taken: {Story23Item3}.
The end.
-> DONE
