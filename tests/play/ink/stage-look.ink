// The hero's look over a restart, a change of face, and the values that the fixture's props read.
VAR keepsake = "stories/24/art/gifts/ticket"
~ place("workshop")
The mirror waits.
-> choose_appearance(0) ->
~ hero("joy")
That is me.
~ narrate()
A night goes by.
~ hero("tender")
Still me.
~ raise("clown", 1)
~ say("lucan", "joy")
So it is.
~ change_face(1)
~ hero("sly")
Or is it?
Tapped once.
Tapped twice.
The end.
-> DONE
