VAR stairs = 12
VAR landings = 0
~ place("counting_house")
~ say("tally", "sly")
One throw decides it.
-> minigame(0, 1) ->
The dice say {stairs / landings}.
-> DONE
