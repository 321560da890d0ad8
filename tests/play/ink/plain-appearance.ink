-> choose_appearance(0) ->
~ hero("neutral")
That is me.
The end.
-> DONE
