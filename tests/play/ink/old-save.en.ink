~ place("beacon")
Eight fires burn along the coast.
-> ask_name(0) ->
~ raise("glory", 3)
The ninth is yours.
-> end_chapter(1, 2) ->

~ place("long_hall")
~ hero("neutral")
I have come alone.
My name is {Gven}.
Hear me out.
Put down the axes.
-> end_story
