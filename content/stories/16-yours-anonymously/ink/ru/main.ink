INCLUDE 1-1-dance-with-the-villain.ink
INCLUDE 1-2-library-at-ashcombe-hall.ink

// The gazette: three sections of the county's glossary. Each list holds unlocked entries, each followed by "-".
VAR gazette1 = "0"
VAR gazette2 = "0"
VAR gazette3 = "0"
VAR openingDescriptionInGlossary1 = 0
VAR openingDescriptionInGlossary2 = 0
VAR openingDescriptionInGlossary3 = 0
VAR descriptionIndex = "0"
VAR gazetteNews = 0

// The family tree. Element 0 of each list is the tree's flag (0 locked, 2 new, 1 seen); then one state per character
// (2 hidden, 3 veiled, 0 shown). Each "Line" list shows (1) or hides the tree's connecting lines.
VAR Family0 = "2-0-0-0-0"
VAR Family1 = "0-2-2-2-2"
VAR Family2 = "0-0-0"
VAR Line0 = "1-1-1"
VAR Line1 = "0-0"
VAR Line2 = "0"
VAR LastOpeningCharacter = 0
VAR familyNews = 1

// The writing desk: each drawer's list starts with a number that stands for the drawer itself, then the cards in it.
VAR itemCurrentNumberItem1 = "0-1-2"
VAR itemCurrentNumberItem2 = "0"
VAR itemCurrentNumberItem3 = "0-1"
VAR itemCurrentNumberItem4 = "0-1-2"
VAR itemCurrentNumberItem5 = "0-1-2"
VAR itemCurrentNumberItem6 = "0"

VAR toldKitty = false
// Which of the recapped choices the diary recalls: "All", or nodes such as "Node_3=Node_1".
VAR recapNodes = "All"

-> dance_with_the_villain

// The choices that the diary recalls. Each is a knot that a choice passes through, so that its visits are counted.
=== Node_1Choice_1 ===
->->
=== Node_1Choice_2 ===
->->
=== Node_2Choice_1 ===
->->
=== Node_2Choice_2 ===
->->
=== Node_3Choice_1 ===
->->
=== Node_3Choice_2 ===
->->
