~ place("bridge")
~ narrate()
The ring.
-> minigame(4, 1) ->
{ GameResult == 1: The tethers hold. | The tether finds ice. }
-> DONE
