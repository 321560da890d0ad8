~ place("ring")
The last line so far.
-> end_chapter(1, 9) -> chapter_intro ->
Unwritten.
-> END
