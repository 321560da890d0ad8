~ place("ring")
The mirror waits.
-> shop("start") ->
Who are you?
-> ask_name(0) ->
~ hero("joy")
I am {Gven}.
-> ask_name(0) ->
Still {Gven}.
-> ask_name(1) ->
~ say("poppy", "joy")
Call me {called_poppy}.
-> ask_name(2) ->
~ change_look("silvio", 1)
~ say("silvio", "sly")
Call me {called_silvio}.
~ hero("joy")
Once more.
And again.
~ say("poppy", "sly")
The clown.
~ say("silvio", "joy")
The mime.
The end.
-> DONE
