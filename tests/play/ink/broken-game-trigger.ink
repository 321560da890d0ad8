~ place("counting_house")
~ narrate()
~ GameResult = 5
The flask waits on the counter.
-> minigame(0, 1) ->
{ GameResult == 0: The flask is lost. | The flask was never played. }
The end.
-> DONE
