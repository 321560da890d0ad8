~ place("bridge")
~ narrate()
Roll call.
-> minigame(0, 1) ->
The panel.
-> minigame(2, 1) ->
The garden.
-> minigame(3, 1) ->
The ring.
-> minigame(4, 1) ->
The probe.
-> minigame(5, 1) ->
The beacon.
-> minigame(1, 1) ->
The end.
-> DONE
