// Story 23's armoury, whose room is a picture of the game's screen rather than of the world.
INCLUDE ../../../content/stories/23-second-sword/ink/en/games.ink
VAR Story23Item2 = 0
VAR Story23Item3 = 0
VAR Story23Item4 = 0
VAR Story23Item5 = 0
VAR Story23Item6 = 0
~ place("salle")
~ narrate()
The armoury.
-> minigame(1, 1) ->
The end.
-> DONE
