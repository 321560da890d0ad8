// The camera patterns and layers that the released stories do not use, and content that fails to arrive.
~ place("ring")
~ play("workshop")
-> chapter_intro ->
First line.
~ funcMotanie(2, 10, 0.5, 0, 0)
Panned.
~ funcMotanieNew(5, 10, 0, 0, 0, 0.2, 0, 0)
~ hero("joy")
Tilted.
~ funcMotanieNew(6, 10, 0, 0, 0, 0.2, -0.2, 0)
~ say("poppy", "joy")
Nodded.
~ funcMotanieNew(7, 10, 0, 0, 0, 0.1, 0, 0)
Looked up.
~ funcMotanieNew(8, 10, 0.3, 0, 0, 0.1, 0, 0)
~ think()
Slanted.
~ funcMotanieNew(9, 10, 0.3, -0.3, 0, 0.1, -0.1, 0)
~ narrate()
Circled.
~ motanieGolovoi = 2
~ KoordinateX = -0.5
~ motaniePeredLoc = "1"
This line only carries the move.
~ place("rooftops")
~ sloi2 = 1
~ sloi10 = 1
~ emocii = "2,1"
~ name = Gven
Night, and a pulse.
~ sloi2 = 0
~ sloi10 = 0
~ sloi8 = 1
~ entrances(FROM_BELOW)
~ lower_boxes(2)
~ say("tally", "angry")
Blurred.
~ sloi8 = 0
~ LocationApproximation = "1,2"
A zoom that makes no sense.
~ entrances(FROM_THE_SIDE)
~ lower_boxes(0)
~ hero_variant(1)
~ GGRight = 1
~ hero("joy")
When I was small.
~ narrate()
Years pass.
~ hero_variant(0)
~ GGRight = 0
~ hero("sly")
And grown again.
~ cutscene("lantern_night")
A still picture.
~ cutscene("lantern_night")
The same again.
Last line.
-> end_story
