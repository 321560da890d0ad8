~ place("counting_house")
~ narrate()
No bunches here.
-> flower_game ->
Lost: {gam0Otvet}.
-> DONE
