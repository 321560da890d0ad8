INCLUDE 1-1-breakfast.ink
INCLUDE 2-1-ring.ink

// What the commander has made of Juno, and what came of the games.
VAR knowsJuno = false
VAR beaconAnswered = false
VAR powerHeld = false

// What came out of the docking duct, one a slot.
VAR TunnelFuse = 0
VAR TunnelBolt = 0
VAR TunnelCell = 0
VAR TunnelRag = 0
VAR TunnelValve = 0
VAR TunnelCan = 0
VAR TunnelWrench = 0
VAR TunnelSpring = 0

-> six_at_breakfast
