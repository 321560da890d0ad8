~ place("library")
~ narrate()
The shelf.
-> minigame(1, 3) ->
{ GameResult == 1: Found. | Lost. }
The table.
-> minigame(2, 1) ->
The end.
-> DONE
