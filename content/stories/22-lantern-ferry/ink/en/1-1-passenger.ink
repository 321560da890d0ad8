=== a_passenger_with_a_pulse ===
~ place("jetty")
~ play("lantern_ferry")
-> chapter_intro ->
-> shop("start") ->
~ epigraph()
Row them slow, and never row them back. = Gran's rules for the Lantern Ferry, the first and the last
~ narrate()
Every summer night at eleven the dead of Marrow Bay come down the Gull Steps, each with a lantern and a silver coin.
For forty summers Gran rowed them across to Lantern Isle. Last winter she went across herself, and left me the oars.
~ FavoriteCase1 = 1
~ say("jory", "neutral")
Evening, {Gven}. Lamp oil, matches, and Gran's ledger. Dad says the light on the Point stays lit till you're back.
~ hero("sly")
Tell your dad the light on the Point is a lighthouse, Jory. It's meant to stay lit anyway.
~ say("jory", "sly")
He'll say that's not what he meant. Are you sure about this? You don't even like boats in the rain.
* [Say you promised Gran]
    ~ raise("daylight", 1)
    ~ hero("tender")
    She asked me for one summer. One, and then the isle finds somebody else. I said yes before I knew what she was asking.
    ~ say("jory", "tender")
    Then I'll keep the kettle on in the lamp room. Wave the lantern twice if you want me.
    ~ JoryHeart = "Waiting up"
* [Say the dead tip better than tourists]
    ~ raise("whispers", 1)
    ~ hero("joy")
    The dead are polite, they don't splash, and they pay in silver. The tourists on the pier paid me in sunburn.
    ~ say("jory", "surprised")
    You're not supposed to joke about them. Gran never did.
    ~ hero("sly")
    Gran laughed at them all the time. Only quietly, so they wouldn't feel left out.
-
~ narrate()
The bell over the steps rings once, with nobody pulling it. Jory goes white and remembers something urgent at the lighthouse.
~ FavoriteCase2 = 1
~ say("hollis", "joy")
Ahoy, the ferry! Is it you now, girl? Maud's granddaughter, with Maud's braid and Maud's scowl. Permission to come aboard.
~ hero("surprised")
You're Captain Hollis. Gran wrote about you. "Comes every night, pays every night, never gets off."
~ say("hollis", "sly")
The isle is very dull, and the crossing is the best part. I've been dead since the great gale, and I mean to enjoy the boat.
~ narrate()
The second passenger comes down the steps slowly, as if each one surprised him. Young, soaked to the collar, a lantern in his fist.
~ say("felix", "sad")
Is this the boat? A man in a tall hat said to give you this, and not to talk to anyone.
~ think()
"A silver coin, and it's warm. The dead are cold to the touch, every one. Gran wrote that on the very first page."
* [Take the coin without a word]
    ~ raise("undertow", 1)
    ~ throws = 1
    ~ hero("neutral")
    Sit in the middle, hold your lantern up, and don't trail your hand in the water.
    ~ say("felix", "surprised")
    Why not?
    ~ hero("neutral")
    Because something might hold it.
    ~ say("felix", "sad")
    Right. I'm Felix, by the way. Felix Ashdown, I think. Not that anyone asked.
* [Ask him his name]
    ~ raise("daylight", 1)
    ~ FelixTrust = "Told me his name"
    ~ hero("tender")
    What's your name? I write everyone down, the way Gran did, so the isle knows who's coming.
    ~ say("felix", "surprised")
    Felix. Felix Ashdown, I think. It's as if I read it somewhere and it stuck.
-
~ FavoriteCase0 = 1
~ GGCaseSection1 = "1-1"
-> the_crossing

=== the_crossing ===
~ place("bay")
~ narrate()
Past the harbour wall the water goes flat and black, and the noise of the town stops, as if a door had closed behind us.
~ say("hollis", "sly")
The fare is paid and the night is long. A throw of the dice, girl, to pass the time? Maud always played me.
~ hero("sly")
Gran wrote that you cheat.
~ say("hollis", "joy")
I was a sea captain, not a saint. Throw even, and I'll tell you what I saw on the Gull Steps tonight. Throw odd, and you row me once round the bay, slow.
~ think()
{ throws == 2:
    "Two throws, he says, because I'm new and I have manners. An even face wins."
- else:
    "One throw, he says: a ferrywoman who won't talk to her passengers gets no second chance. An even face wins."
}
-> minigame(0, throws) ->
~ narrate()
The die rattles along the thwart and lies still.
{ GameResult == 1:
    -> hollis_tells
}
-> hollis_keeps_mum

=== hollis_tells ===
~ achieve("hollis_talks")
~ raise("whispers", 1)
~ hollisTold = true
~ HollisTrust = "A wager's a wager"
~ say("hollis", "surprised")
Even, blast it. A wager's a wager. Your young man didn't walk down those steps tonight. He was carried.
~ hero("surprised")
Carried? By whom?
~ say("hollis", "angry")
A long man in a tall hat, with a motor hearse at the top of the steps. He lit that lantern himself. I know a live man's lantern when I see one.
~ GGCaseSection2 = "1-2"
-> the_pulse

=== hollis_keeps_mum ===
~ raise("undertow", 1)
~ say("hollis", "joy")
Odd! Once round the bay, girl, and slow. The tide can wait, and so can the isle.
~ narrate()
So I row him round the bay while he hums a sea song with most of the words wrong. Felix sits very still, watching his lantern.
~ say("hollis", "sly")
Look at the flame, if you want something for nothing. A captain who talks for free is a captain with no passengers.
-> the_pulse

=== the_pulse ===
~ layers("1")
~ cutscene("blue_flame")
~ narrate()
His lantern burns blue. Every other lantern I have ever seen on this bay burns gold.
~ say("felix", "sad")
I'm cold. Is that normal? For the dead, I mean. Nobody tells you anything.
~ think()
"His breath is fogging the lantern glass. The dead don't breathe. And Gran's camera is in the bow locker."
* [Take his wrist]
    ~ raise("daylight", 1)
    ~ FelixHeart = "His pulse under my fingers"
    ~ hero("surprised")
    Give me your hand. Don't argue. One, two, three... Felix, you've got a pulse. A fast one.
    ~ say("felix", "surprised")
    That's good, isn't it? Tell me that's good.
* [Take his photograph]
    ~ raise("snapshots", 1)
    ~ hero("neutral")
    Hold still and look at the lantern. Gran's camera only ever showed the dead as fog. Let's see what it makes of you.
    ~ narrate()
    The flash goes off over the water. In the picture Felix is sharp to the last eyelash, and Hollis is a smudge of mist.
-
~ GGCaseSection3 = "1-1"
-> the_isle

=== the_isle ===
~ place("isle")
~ achieve("first_crossing")
~ narrate()
Lantern Isle comes out of the mist the way it always does: first the yew, then the lights in the yew, then the steps.
~ AmuletTree0 = 1
~ AmuletTree1 = 1
~ AmuletTree2 = 1
~ cutscene("the_yew")
~ say("vey", "neutral")
Ferrywoman. Two lanterns, two coins. Hang your lanterns on the yew, gentlemen, and go on up.
~ say("hollis", "sly")
Not tonight, Warden. I'm only along for the row. Back in the morning, same as always.
~ AmuletTree3 = 1
~ say("vey", "angry")
And this one? The yew has grown him a hook, and it will not take his lantern. Whose heart is making that noise on my steps?
~ hero("neutral")
His. He's alive, Warden. Somebody put him in my boat on purpose.
~ say("vey", "sad")
Then somebody knows the rules of my ferry, and has used them. A living man may cross once. Keep him here till the third dawn, and the isle keeps him.
~ say("felix", "surprised")
Three dawns? And then I'm what, properly dead?
~ say("vey", "neutral")
Then you are mine. Maud knew how to take a living man home. It needs a bag, three charms and a steady rower. Ask her boathouse.
* [Row him back tonight]
    ~ raise("daylight", 1)
    ~ hero("angry")
    Then I'll row him back now. Rules or no rules.
    ~ say("vey", "angry")
    Tonight the ferry thinks he is dead, and it does not row the dead back. Try it, and the oars will not bite.
    ~ narrate()
    I try. The oars skate over the water as if it were glass, until Felix puts his warm hand over mine and asks me to stop.
    ~ FelixHeart = "He held my hand"
* [Ask the Warden for the three dawns]
    ~ raise("favour", 1)
    ~ hero("tender")
    Then give me the three dawns, Warden. Keep him safe until I come back with what Gran knew.
    ~ say("vey", "tender")
    Maud asked me the same, once, for a fisherman. Go, and row carefully.
-
~ FelixTrust = "Counting on me"
~ say("felix", "tender")
{Gven}. Whoever did this paid my fare. Find out what with.
-> end_chapter(1, 2) ->
-> salt_bell_and_key
