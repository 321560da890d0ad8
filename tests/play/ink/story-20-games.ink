~ place("bridge")
~ narrate()
Roll call.
-> minigame(0, 1) ->
{ GameResult == 1: The roll is true. | The board takes six names. }
The panel.
-> minigame(2, 1) ->
{ GameResult == 1: The lights hold. | The lights go out. }
The garden.
-> minigame(3, 1) ->
{ GameResult == 1: Four things found. | The garden keeps its secret. }
The ring.
-> minigame(4, 1) ->
{ GameResult == 1: The tethers hold. | The tether finds ice. }
The probe.
-> minigame(5, 1) ->
{ GameResult == 1: The probe is found. | The probe is lost. }
The end.
-> DONE
