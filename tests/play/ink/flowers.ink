~ place("beacon")
~ narrate()
The bunches.
-> flower_game ->
{ gam0Otvet == "1": In order. - else: Out of order. }
-> flower_game ->
Asked again: {gam0Otvet}.
-> DONE
