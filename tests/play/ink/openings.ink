// Overlays in the awkward places: straight after the intro, after each other, and at the very end.
~ place("ring")
-> chapter_intro ->
-> choose_appearance(0) ->
~ epigraph()
First words. = Nobody
~ hero("joy")
Dressed.
~ cutscene("debut")
-> end_chapter(1, 2) ->
~ place("shore")
~ epigraph()
Second words. = Somebody
The second chapter.
-> DONE
