~ place("workshop")
The workshop is quiet before the pictures.
~ cutscene("debut")
After the debut.
~ cutscene("lantern_night")
After the lantern night.
-> DONE
