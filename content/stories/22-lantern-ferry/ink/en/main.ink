INCLUDE 1-1-passenger.ink
INCLUDE 2-1-charms.ink
INCLUDE extras.ink

// What Tess has learned, and whom she has chosen.
VAR hollisTold = false
VAR hollisAshore = false
CONST NOBODY = 0
CONST FELIX = 1
CONST JORY = 2
VAR sweetheart = NOBODY

-> a_passenger_with_a_pulse
