VAR TunnelFuse = 0
VAR TunnelBolt = 0
VAR TunnelCell = 0
VAR TunnelRag = 0
VAR TunnelValve = 0
VAR TunnelCan = 0
VAR TunnelWrench = 0
VAR TunnelSpring = 0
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
The coolant.
-> minigame(6, 1) ->
The synthesiser.
-> minigame(7, 1) ->
The duct.
-> minigame(8, 1) ->
The fire.
-> minigame(9, 1) ->
The hatch.
-> minigame(10, 1) ->
The end.
-> DONE
