~ place("ring")
~ say("poppy", "joy")
First.
~ raise("clown", 2)
~ notice("Poppy will remember that you laughed.")
~ messageNewDescriptionInGlossary = "New in the glossary: the ring"
Second.
~ hero("sly")
Third.
~ paid(0, 500, 1)
* [Costly] -> DONE
* [Free]
- Fourth.
Fifth.
Sixth.
-> DONE
