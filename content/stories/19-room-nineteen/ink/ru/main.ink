INCLUDE phone.ink
INCLUDE 1-1-night-desk.ink
INCLUDE 2-1-checkout.ink

// Чем для Веры обернулась эта ночь.
VAR answeredMarta = false
VAR toldTheTruth = false

-> nobody_checks_in
