~ place("beacon")
~ play("northern_air")
-> chapter_intro ->
Eight fires burn along the coast, and the sea is empty.
~ say("eyvind", "sad")
Keeper. Do not light the ninth.
~ hero("angry")
Give me one reason, Raven.
-> end_chapter(1, 2) ->

~ place("long_hall")
-> chapter_intro ->
~ say("brenna", "neutral")
Speak, then. You have until that log burns down.
-> end_story
