INCLUDE 1-1-passenger.ink
INCLUDE 2-1-charms.ink
INCLUDE extras.ink

// What Tess has learned, and whom she has chosen.
VAR hollisTold = false
VAR hollisAshore = false
// Captain Hollis gives a polite ferrywoman two throws of his die, and a curt one only one.
VAR throws = 2
CONST NOBODY = 0
CONST FELIX = 1
CONST JORY = 2
VAR sweetheart = NOBODY

-> a_passenger_with_a_pulse
