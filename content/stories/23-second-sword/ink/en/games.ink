// The three games of the second chapter, each a short scene that the game plays within.

// The master's hand: card i is still in it while Story23Card i is not 0, and its emblem is Story23CardName i. The draw
// leaves the drawn card's variable in Story23CardChosen.
VAR Story23Card0 = 1
VAR Story23CardName0 = "The Heron"
VAR Story23Card1 = 1
VAR Story23CardName1 = "The Fox"
VAR Story23Card2 = 1
VAR Story23CardName2 = "The Lion"
VAR Story23CardChosen = ""
// The armoury: the bag's variables of what lies there, in the order the game lays them out.
VAR WhatItemsName = "Story23Item2-Story23Item3-Story23Item4-Story23Item5-Story23Item6"
// The library: 1 for each thing that a tap has turned up. The first four were the founder's.
VAR Story23LibRing = 0
VAR Story23LibMouse = 0
VAR Story23LibPage = 0
VAR Story23LibCup = 0
VAR Story23LibSeal = 0
VAR Story23LibCandle = 0
VAR Story23LibPommel = 0

=== game_card_choice ===
~ say("anselm", "sly")
Three cards, face down, in a master's hand. One name on each, and I never say whose.
~ hero("neutral")
I reach out. His fingers fan the cards a little wider, as if they had been waiting for me in particular.
-> minigame(0, 1) ->
{
- Story23CardChosen == "Story23Card2":
    ~ say("anselm", "sly")
    The lion. Marr, cadet. Every year somebody draws the wrong one, and this year it is the champion's turn to be drawn.
    ~ say("teodor", "joy")
    At last. Midwinter, Vell. Bring whichever of you fences better after supper.
- Story23CardChosen == "Story23Card1":
    ~ say("anselm", "neutral")
    The fox. Brigid Sallow of the third year, who fences left-handed until she is losing and right-handed after.
    ~ hero("sly")
    Someone who is two fencers at once. I think I can manage that.
- else:
    ~ say("anselm", "tender")
    The heron. Old Fennick, who teaches the first years to stand still. He has not lost a bout in thirty years.
    ~ hero("surprised")
    Because he has not fought one in thirty years, master?
}
->->

=== game_item_search ===
~ narrate()
The armoury smells of oil and cold iron. Kit's lamp is on the bench, and the racks go back further than the wall should allow.
~ hero("neutral")
A mask, a glove, chalk for the blade, something to see by. Whatever I carry out, Kit will write down tomorrow.
-> minigame(1, 3) ->
{
- Story23Item3 == 1 && Story23Item4 == 1:
    ~ hero("joy")
    Mask and glove, one for each of us. Whoever meets us in the dark tonight will meet Mara Vell, twice.
- Story23Item3 == 1 || Story23Item4 == 1:
    ~ hero("neutral")
    Half a disguise is still a disguise. Mara can have the dark.
- else:
    ~ hero("sly")
    No mask, no glove. If anybody asks, I am only a cadet who was thirsty and lost her way to the kitchens.
}
{
- Story23Item6 != 1:
    ~ say("kit", "sly")
    And you forgot the one thing you came for. Here. A lantern does not count as borrowing if I hand it to you.
    ~ Story23Item6 = 1
- else:
    ~ say("kit", "neutral")
    Shutter down until you're past the porter's lodge. He sleeps, but not that soundly.
}
->->

=== game_location_search ===
~ say("mara", "neutral")
You take the shelves, I take the portrait. Anything a cadet would not touch, touch it.
~ narrate()
We search by candle, one on each side of the room, the way we used to search the house for Mother's Christmas hiding places.
-> minigame(2, 3) ->
{
- GameResult >= 2:
    ~ say("mara", "joy")
    {GameResult} of her things in three tries. She wanted to be found, Ilse. Just not by the polite.
- GameResult == 1:
    ~ say("mara", "neutral")
    One thing of hers, and the rest is the library's. She hid well for someone who wanted to be found.
- else:
    ~ say("mara", "sad")
    A teacup, a candle end and a mouse with opinions. Four hundred years, and nothing of hers where a cadet would look.
}
{
- Story23LibPage == 1:
    ~ hero("surprised")
    The torn page is in her hand, I'm sure of it. Two words: look behind.
- else:
    ~ hero("neutral")
    Then there is one place left that no cadet would touch. Behind her.
}
->->
