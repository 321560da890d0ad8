INCLUDE 1-1-ticket.ink
INCLUDE 1-2-greasepaint.ink
INCLUDE 1-3-dice.ink
INCLUDE 2-1-sunrise.ink

// Who has Nell's heart.
CONST NOBODY = 0
CONST LUCAN = 1
CONST SILVIO = 2
VAR sweetheart = NOBODY

VAR sawStoppedWatch = false
VAR forgaveOdile = false
VAR owesYear = false

-> ticket_after_midnight
