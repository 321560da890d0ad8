~ place("isle")
~ say("vey", "neutral")
Three charms.
-> minigame(1, 3) ->
{ GameResult == 0: Not one of them was right. }
~ place("boathouse")
More allowed than the bag has room for.
-> minigame(1, 9) ->
{ GameResult == 3: Three right, and the bag is tied. }
The end.
-> DONE
