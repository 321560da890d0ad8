INCLUDE 1-1-breakfast.ink
INCLUDE 2-1-ring.ink

// Что командир поняла о Юноне и чем кончились игры.
VAR knowsJuno = false
VAR beaconAnswered = false
VAR powerHeld = false

// Что вынесли из стыковочного лаза, по одному на ячейку.
VAR TunnelFuse = 0
VAR TunnelBolt = 0
VAR TunnelCell = 0
VAR TunnelRag = 0
VAR TunnelValve = 0
VAR TunnelCan = 0
VAR TunnelWrench = 0
VAR TunnelSpring = 0

-> six_at_breakfast
