// Things that overlap or go missing on the way from line to line.
~ place("ring")
~ notice("An early notice.")
First.
~ notice("A later notice.")
Second.
~ effect_on(BLUR)
~ hero("joy")
All is a blur.
~ effect_off(BLUR)
~ narrate()
Sharp again.
~ LocAfterLoc = 1
~ LocBefore = 99
~ LocAfter = placeNumber("shore")
(interlude)
Past the missing place.
-> end_chapter(1, 2) ->
Second chapter.
-> end_chapter(1, 3) ->
Third chapter.
-> DONE
