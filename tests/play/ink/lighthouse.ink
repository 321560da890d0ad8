~ place("bridge")
~ narrate()
Four lenses, one ring.
-> minigame(1, 1) ->
{ GameResult == 1: The beacon burns green. | The beacon stays dark. }
-> minigame(1, 1) ->
{ GameResult == 1: Lit again. | Dark again. }
Once more.
-> minigame(1, 1) ->
{ GameResult == 1: Lit at the last. | Dark at the last. }
The end.
-> DONE
