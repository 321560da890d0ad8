~ place("observatory")
~ play("comet")
-> chapter_intro ->
The observatory closes at dawn. I have eleven boxes left to pack.
~ say("wren", "neutral")
Letter for you. Sorry for the delay: it has been round the sun.
~ hero("surprised")
I know this handwriting.
-> end_story
