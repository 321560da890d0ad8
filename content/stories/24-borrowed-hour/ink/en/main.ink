INCLUDE 1-1-ticket.ink
INCLUDE 1-2-greasepaint.ink
INCLUDE 1-3-dice.ink
INCLUDE 2-1-sunrise.ink
INCLUDE extras.ink

// Who has Nell's heart.
CONST NOBODY = 0
CONST LUCAN = 1
CONST SILVIO = 2
VAR sweetheart = NOBODY

// The clockmaker's notebook: three sections, each listing its unlocked entries, each followed by "-".
VAR notebook1 = "0"
VAR notebook2 = "0"
VAR notebook3 = "0"
VAR openingDescriptionInGlossary1 = 0
VAR openingDescriptionInGlossary2 = 0
VAR openingDescriptionInGlossary3 = 0
VAR descriptionIndex = "0"
VAR notebookNews = 0

VAR sawStoppedWatch = false
VAR forgaveOdile = false
VAR owesYear = false

-> ticket_after_midnight
