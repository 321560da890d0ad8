~ place("ring")
~ hero("sly")
Four ways lie open, and it takes a line as long as this one to do them justice, which leaves their buttons very little room below.
~ paid(1, 200, 1)
~ needs(2, "mime", 1)
~ advert(3)
* [Plain] -> DONE
* [Everything I own, down to the last emerald in my coat]
* [Silent] -> DONE
* [Watch] -> DONE
- ~ raise("mime", 1)
~ say("poppy", "joy")
Paid up.
~ paid(0, 1, 2)
~ needs(1, "mime", 1)
* [One more emerald] -> DONE
* [Silent now]
- ~ narrate()
Quick.
~ timed(1)
* [Jump] -> DONE
* [Freeze]
- Frozen.
~ advert(0)
* [Watch now]
- Watched.
-> DONE
