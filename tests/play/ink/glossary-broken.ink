// A script that gives story 1's item glossary no list for its fifth category.
VAR itemCurrentNumberItem1 = "0-1"
VAR itemCurrentNumberItem2 = "0"
VAR itemCurrentNumberItem3 = "0"
VAR itemCurrentNumberItem4 = "0"
VAR itemCurrentNumberItem6 = "0"

~ place("long_hall")
The fifth list is missing.
The end.
-> DONE
