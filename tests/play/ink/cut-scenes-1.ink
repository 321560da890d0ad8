~ place("long_hall")
The hall is quiet before the pictures.
~ cutscene("ninth_fire")
After the fire.
~ cutscene("truce")
After the truce.
-> DONE
