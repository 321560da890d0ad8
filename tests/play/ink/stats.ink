~ place("long_hall")
~ raise("raven", 3)
~ raise("glory", 9)
~ forgetGains()
First.
Second.
~ ZaderzhkaStata = 2
~ raise("raven", 2)
Wiser now.
~ ZaderzhkaStata = 0
~ say("brenna", "joy")
And so it stays.
One of them leaves.
Which way?
~ needs(1, "raven", 5)
* [Guess] -> DONE
* [Remember]
- ~ raise("glory", 3)
Remembered.
~ raise("boar", 1)
~ raise("wisdom", 1)
Nearly there.
-> end_chapter(1, 2) ->
Next.
-> DONE
