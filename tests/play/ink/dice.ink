~ place("counting_house")
~ say("tally", "sly")
Three throws.
-> minigame(0, 3) ->
{ GameResult == 1: Three throws always win. }
-> minigame(0, 1) ->
~ place("shore")
One throw, and away.
-> minigame(0, 1) ->
* [Choose at once]
- Chosen.
// Content from elsewhere may name a game that the story lacks; the build refuses a written number, not a reckoned one.
~ temp missing = 7
-> minigame(missing, 1) ->
There is no such game.
The end.
-> DONE
