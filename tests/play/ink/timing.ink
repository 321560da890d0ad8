~ place("workshop")
~ play("workshop")
First.
Second.
~ play("collector")
Third.
~ place("shore")
~ melody("omen")
~ zapuskMelodii = 1
Fourth.
-> DONE
