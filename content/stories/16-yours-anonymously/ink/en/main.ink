INCLUDE 1-1-dance-with-the-villain.ink

// The gazette: three sections of the county's glossary. Each list holds unlocked entries, each followed by "-".
VAR gazette1 = "0"
VAR gazette2 = "0"
VAR gazette3 = "0"
VAR openingDescriptionInGlossary1 = 0
VAR openingDescriptionInGlossary2 = 0
VAR openingDescriptionInGlossary3 = 0
VAR descriptionIndex = "0"
VAR gazetteNews = 0

VAR toldKitty = false

-> dance_with_the_villain
