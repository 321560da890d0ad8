~ place("workshop")
~ play("workshop")
-> chapter_intro ->
There are two hundred and six clocks in my mother's shop, and they have never agreed on anything.
~ melody("thirteen_chimes")
Tonight they all strike thirteen.
~ hero("surprised")
Now that is a new way to be wrong.
~ say("lucan", "sly")
They are quite right, for once. May I come in? Your window ledge is narrower than it looks.
* [Open the window]
    ~ raise("clown", 1)
    ~ hero("joy")
    Wipe your feet. On the air, I suppose.
* [Wait and watch]
    ~ narrate()
    He slides a ticket under the sash.
-
~ place("fairground")
~ play("circus_waltz")
~ narrate()
The field behind the harbour was empty at sunset. It is not empty now.
~ cutscene("arrival")
~ say("poppy", "joy")
You must be the clockmaker. Have you eaten?
-> end_chapter(1, 2) ->

~ place("ring")
-> chapter_intro ->
~ say("odile", "neutral")
Our clock is wound by applause.
And the house has been quiet lately.
Very quiet.
-> end_story
