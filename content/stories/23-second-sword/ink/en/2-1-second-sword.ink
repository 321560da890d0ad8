=== the_second_sword ===
~ place("salle")
~ play("second_sword")
-> chapter_intro ->
~ epigraph()
Never ask a master where her second sword is. Ask her whom she fences beside. = Cadets' saying, Saint Ysolde's
~ narrate()
Six weeks. Mara takes the mornings, I take the evenings, and the academy has one cadet called Mara Vell who is tired at breakfast and brilliant at supper.
~ say("teodor", "sly")
Vell. This morning you parried in the high line. Tonight you parry low. Are you unwell, or are you two people?
~ hero("sly")
I'm growing, Marr. You should try it.
~ say("anselm", "neutral")
The midwinter bout, cadets. Every year each of you draws an opponent from my hand, and every year somebody draws the wrong one.
~ MapSection3 = 1
~ GGCaseSection2 = "1-1"
-> game_card_choice ->
~ narrate()
The cards go back into the master's sleeve, and the salle breathes out.
~ say("kit", "neutral")
Whoever you drew, you'll want more than a foil for it. Come down to the armoury after dark. I'll leave the door on the latch.
-> game_item_search ->
~ narrate()
Kit locks the armoury behind me and gives me a key I have not asked for.
~ say("kit", "tender")
The library. Nobody goes in after the candles are out, and the founder's portrait is there. She had a second sword, they say. Go and ask her where.
~ Story23Item7 = 1
~ MapSection4 = 1
~ FavoriteCase2 = 1
~ KitLove = KitLove + 1
-> the_roof

=== the_roof ===
~ place("dormitory")
~ say("mara", "sad")
You're going to the library. At night. With Kit's key. You didn't even ask whose turn it is.
~ hero("neutral")
It's evening. Evenings are mine.
~ say("mara", "angry")
It's a quarter to midnight, Ilse. Nobody owns that. Father always said we came eleven minutes apart so that one of us could catch the other.
* [Ask her to come]
    ~ raise("sisterhood", 1)
    ~ MaraFriendship = MaraFriendship + 1
    ~ maraCame = true
    ~ hero("tender")
    Then come and catch me. Bring the other candle.
    ~ say("mara", "joy")
    And the jacket. You always forget the jacket.
* [Let her sleep and go alone]
    ~ raise("form", 1)
    ~ hero("sly")
    Somebody has to be Mara Vell at breakfast. Sleep. I'll tell you everything the founder says.
    ~ say("mara", "sly")
    You'll tell me half, and the book will tell me the rest.
-
-> the_library

=== the_library ===
~ place("library")
~ effect_on(BLUR)
{ maraCame:
    ~ say("mara", "neutral")
    Two candles, one jacket, and a library that has not had a visitor after dark for forty years. It smells like it.
- else:
    ~ say("mara", "neutral")
    I couldn't sleep with you out here alone. Also you took the only lantern and the only jacket.
}
~ hero("tender")
Then stand where the portrait can see us. If she had a second sword, she hid it where a cadet would look last.
~ narrate()
The candle smoke makes the shelves swim. Somewhere in this room four hundred years of cadets have been too polite to touch anything.
-> game_location_search ->
~ effect_off(BLUR)
~ cutscene("the_founder")
~ narrate()
Behind the portrait's frame there is a second canvas, older, folded in four. On it two women stand back to back with one sword between them.
~ say("anselm", "tender")
Saint Ysolde. Both of her. Yvaine and Ysolde Carrow, twins, who founded this place under one name because the city would only license one woman.
~ hero("surprised")
Master. How long have you been standing in the dark?
~ say("anselm", "sly")
Since the morning you both walked through my gate. The second sword is not a blade, cadet. It is the one who fences beside you.
~ Story23ItemSpecial0 = 1
~ GGCaseSection3 = "1-3"
~ MapSection5 = 2
~ achieve("true_name")
~ say("anselm", "neutral")
This was theirs. The cadet's book has been waiting four hundred years to write your hands together in it. Take it. And tell Marr the truth before he works it out by himself.
-> the_truth

=== the_truth ===
~ place("salle")
~ say("teodor", "angry")
Vell. Vell. There are two of you at the end of my blade. I can see both your faces. I'm not drunk.
* [Tell him the truth]
    ~ raise("sisterhood", 1)
    ~ TeodorLove = TeodorLove + 1
    ~ hero("tender")
    There are two of us, Teodor. There always were. You lost a touch to each of us, and you've been counting ever since.
    ~ say("teodor", "surprised")
    Then the one I have been looking forward to every evening is you.
* [Bluff it out]
    ~ raise("guile", 1)
    ~ hero("sly")
    There's one of me, Marr, and a mirror. You'd know if you ever looked at anything but your own left foot.
    ~ say("teodor", "sly")
    Liar. Fence me at midwinter and I'll find out which of you it is.
* [Let Mara answer]
    ~ raise("flair", 1)
    ~ say("mara", "sly")
    Two, Teodor. And we both fence better than you do in the evenings. Ask anyone.
    ~ say("teodor", "joy")
    I'll fence you both, then. One after the other. I've never been so happy to be outnumbered.
-
~ narrate()
That night the book writes a page that neither of us can remember learning, in two hands that go across the paper side by side.
~ hero("joy")
"Mara Vell, cadet. Two of her." It has never looked so right on a page.
-> end_story
