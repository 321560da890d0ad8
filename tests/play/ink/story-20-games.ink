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
The coolant.
-> minigame(6, 1) ->
{ GameResult == 1: It runs purple. | It curdles. }
The synthesiser.
-> minigame(7, 1) ->
{ GameResult: 
- 1: The salve is made.
- 2: The draught is made.
- else: The brew is ruined.
}
The duct.
-> minigame(8, 1) ->
{ GameResult >= 6: The clamps are free. | The clamps are stiff. }
The fire.
-> minigame(9, 1) ->
{ GameResult == 1: The fire is out. | The fire spreads. }
The hatch.
-> minigame(10, 1) ->
{ GameResult == 3: The hatch holds. | The hatch leaks. }
The end.
-> DONE
