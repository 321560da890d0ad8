INCLUDE phone.ink
INCLUDE 1-1-night-desk.ink
INCLUDE 2-1-checkout.ink

// What Vera has made of the night.
VAR answeredMarta = false
VAR toldTheTruth = false

-> nobody_checks_in
