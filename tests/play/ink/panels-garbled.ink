// The story's extras over values that a faulty script or save has garbled.
VAR gazette1 = "1-x-"
VAR gazette2 = "0-"
VAR gazette3 = "0"
VAR openingDescriptionInGlossary1 = "new"
VAR openingDescriptionInGlossary2 = 1
VAR openingDescriptionInGlossary3 = 0
VAR descriptionIndex = "0"
VAR gazetteNews = 0
VAR Family0 = "2-0-0-0-0"
VAR Family1 = "0-2-2-2-2"
VAR Family2 = "0-0-0"
VAR Line0 = "1-1-1"
VAR Line1 = "0-0"
VAR Line2 = "0"
VAR LastOpeningCharacter = "none"
VAR familyNews = 1
VAR itemCurrentNumberItem1 = "0-1-2"
VAR itemCurrentNumberItem2 = "0"
VAR itemCurrentNumberItem3 = "0-1"
VAR itemCurrentNumberItem4 = "0-1-2"
VAR itemCurrentNumberItem5 = "0-1-2"
VAR itemCurrentNumberItem6 = "0"
VAR recapNodes = "All"
~ place("assembly")
~ narrate()
The assembly rooms, and a family tree that has lost its place.
Kitty waits by the door.
The end.
-> DONE
