~ place("library")
~ narrate()
The table.
-> minigame(2, 1) ->
The end.
-> DONE
