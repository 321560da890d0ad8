// Story 23's three games, each path of them, against a small script of their own.
VAR Story23Card0 = 1
VAR Story23Card1 = 1
VAR Story23Card2 = 1
VAR Story23CardName0 = "The Heron"
VAR Story23CardName1 = "The Fox"
VAR Story23CardName2 = "The Lion"
VAR Story23CardChosen = ""
VAR WhatItemsName = "Story23Item2-Story23Item3-Story23Item4-Story23Item5-Story23Item6"
VAR Story23Item2 = 0
VAR Story23Item3 = 0
VAR Story23Item4 = 1
VAR Story23Item5 = 0
VAR Story23Item6 = 0
VAR Story23LibRing = 0
VAR Story23LibMouse = 0
VAR Story23LibPage = 0
VAR Story23LibCup = 0
VAR Story23LibSeal = 0
VAR Story23LibCandle = 0
VAR Story23LibPommel = 0
~ place("salle")
~ narrate()
The cards.
-> minigame(0, 1) ->
Chosen: {Story23CardChosen}.
The cards again.
-> minigame(0, 1) ->
Chosen: {Story23CardChosen}.
One card left.
-> minigame(0, 1) ->
Chosen: {Story23CardChosen}.
No cards left.
-> minigame(0, 1) ->
Chosen: {Story23CardChosen}.
The armoury.
-> minigame(1, 2) ->
Found {Story23Item2}{Story23Item3}{Story23Item4}{Story23Item5}{Story23Item6}.
~ Story23Item6 = 1
The last thing.
-> minigame(1, 3) ->
Found {Story23Item2}{Story23Item3}{Story23Item4}{Story23Item5}{Story23Item6}.
An empty room.
-> minigame(1, 3) ->
Found {GameResult}.
The library.
-> minigame(2, 3) ->
Found {GameResult}: {Story23LibRing}{Story23LibMouse}{Story23LibPage}{Story23LibCup}{Story23LibSeal}{Story23LibCandle}{Story23LibPommel}.
~ Story23Card1 = 1
One more hand.
-> minigame(0, 1) ->
Left unchosen.
The end.
-> DONE
