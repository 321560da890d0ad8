~ place("bridge")
~ narrate()
The hatch.
-> minigame(10, 1) ->
{ GameResult == 3: The hatch holds. | The hatch leaks. }
-> DONE
