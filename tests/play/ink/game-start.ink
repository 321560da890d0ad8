~ place("bridge")
~ narrate()
The panel.
-> minigame(2, 1) ->
{ GameResult == 1: The lights hold. | The lights go out. }
The end.
-> DONE
