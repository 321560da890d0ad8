~ place("ring")
~ narrate()
~ grant_emeralds(25, "PURSE")
A purse lies in the sawdust.
It is heavy.
~ grant_emeralds(25, "PURSE")
The same purse again.
It is empty.
~ grant_emeralds(25, "SOON")
A promise.
~ advert(0)
* [Watch]
- Watched.
-> DONE
