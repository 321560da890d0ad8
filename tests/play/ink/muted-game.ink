~ place("garden")
~ narrate()
The garden.
-> minigame(3, 1) ->
{ GameResult == 1: Four things found. | The garden keeps its secret. }
The end.
-> DONE
