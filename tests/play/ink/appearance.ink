~ place("workshop")
The mirror waits.
-> choose_appearance(0) ->
~ hero("joy")
That is me.
~ say("lucan", "joy")
So it is.
And so it stays.
How do I look?
{ name == speaker_lucan && (name == "Lucan_2" || name == "Лукан_2"): It suits me. }
The end.
-> DONE
