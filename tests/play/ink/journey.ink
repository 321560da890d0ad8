~ place("beacon")
The mirror waits.
-> choose_appearance(0) ->
~ hero("joy")
Dressed.
There is a toll.
~ paid(0, 10, 1)
* [Pay the toll]
* [Turn back] -> DONE
- Paid.
-> shop("armour") ->
Bought.
The first chapter ends.
-> end_chapter(1, 2) -> chapter_intro ->
The second chapter.
It goes on.
And on.
-> DONE
