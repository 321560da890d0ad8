~ place("workshop")
The mirror waits.
-> choose_appearance(0) ->
~ hero("joy")
That is me.
~ say("lucan", "joy")
So it is.
And so it stays.
The end.
-> DONE
