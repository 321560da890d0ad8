~ place("workshop")
~ play("workshop")
-> chapter_intro ->
In the workshop.
~ epigraph()
Lost time is never found again, but it can be borrowed. = Sign over the ticket booth
~ blackout()
After the blackout.
~ dip(255, 255, 255)
After the dip.
~ dim()
In the dimmed workshop.
~ place("fairground")
~ play("circus_waltz")
~ melody("fanfare")
At the fair.
~ dissolve("rooftops")
~ silence()
On the roofs.
-> interlude("counting_house", 2, "ring") ->
In the ring.
~ cutscene("debut")
After one picture.
~ cutscene("tightrope")
~ then_cutscene("wager")
~ then_cutscene("sunrise")
~ place("shore")
After three pictures.
~ cutscene("arrival")
~ dissolve("fairground")
Dissolved out of a picture.
~ ShowKatscene = 99
After a picture that does not exist.
-> DONE
