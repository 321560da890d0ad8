~ place("ring")
~ raise("clown", 9)
-> chapter_intro ->
~ say("poppy", "joy")
~ raise("clown", 3)
~ raise("mime", 1)
One.
Where to?
* [Onward]
* [Too far] -> end_chapter(1, 9) -> chapter_intro -> DONE
- Onward, then.
-> end_chapter(1, 2) -> chapter_intro ->
Two.
-> end_chapter(2, 1) -> chapter_intro ->
~ achieve("fair_roll")
~ raise("mime", 2)
Three.
-> end_story
