~ place("garden")
~ narrate()
The garden deck is warm.
~ think()
"Four things in here belong to nobody on my list."
-> minigame(3, 1) ->
~ narrate()
Noor writes it all down.
-> DONE
