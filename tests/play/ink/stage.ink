// Every kind of box, figure and camera move, in the places of story 24.
~ place("workshop")
~ play("workshop")
-> chapter_intro ->
There are two hundred and six clocks in my mother's shop, and they have never agreed on anything.
~ hero("surprised")
Now that is a new way to be wrong.
~ hero("joy")
Часы, между прочим, тоже имеют право на собственное мнение. Особенно после полуночи.
~ say("lucan", "sly")
May I come in? Your window ledge is narrower than it looks.
~ say("lucan", "sad")
Please?
~ stand_left("poppy")
~ say("poppy", "joy")
I stand on the left.
~ stand_right()
~ think()
"Nobody knocks at a second-floor window."
~ hint()
~ notice("The clocks will remember this.")
Your answers shape the story.
~ say("odile", "neutral")
Our clock is wound by applause, and the house has been quiet lately. Will you have a look at it, or shall we all stop?
* [Take the ticket]
* [Ask for the price]
* [Close the window]
-
~ layers("1")
~ wake()
~ narrate()
The ticket glows and the bird wakes.
~ place("fairground")
~ look_around(1.5)
~ hero("neutral")
The field is not empty now.
~ peek(-1.2)
~ say("silvio", "tender")
Look over there.
~ zoom(0.4, -0.6, 1.5)
~ say("tally", "sly")
Closer, please.
~ cutscene("lantern_night")
The lanterns sway.
~ funcMotanie(3, 50, 0, 0, 0)
~ narrate()
The camera knows no such move.
~ name = "window"
This line has no box.
~ dissolve("shore")
~ narrate()
Mist comes in from the sea.
-> end_story
