=== the_thing_in_the_harbour ===
~ place("harbour")
~ play("laurel")
-> chapter_intro ->
~ Allies_0 = 1
~ Allies_1 = 1
~ Allies_3 = 1
~ Allies = 1
~ Gift_1 = 1
~ epigraph()
A god is whoever turns up when called. = Milo, prompter's notebook
~ narrate()
On the third night the boats are drawn up on the quay and every shutter in Thera is closed. Four people have come down to the water with me.
~ say("kallias", "neutral")
I've brought the understudy's kit: a spare wreath, a bow from the props room and a flask of courage. The courage is mostly brandy.
~ say("iris", "sly")
The bow is no prop. It's Olympia's. She once shot a comet with it to win a bet with the moon.
~ say("dorian", "neutral")
If you're going to shoot something big tonight, practise first on something that keeps still.
~ narrate()
Iris hangs three painted shields on the mooring posts and hands me the bow without a word.
~ think()
"Three shields, and Iris's sight won't keep still on them. Five arrows. Make them count."
-> minigame(2, 5) ->
~ narrate()
Iris walks along the posts and counts the holes.
{ GameResult >= 3:
    -> steady_hand
}
-> wild_arrows

=== steady_hand ===
~ raise("hero", 1)
~ say("iris", "joy")
More holes than paint. Good. Now do that to something that's shooting back.
~ hero("sly")
Does it shoot back?
~ say("iris", "neutral")
It proposes. It's worse.
-> the_rising

=== wild_arrows ===
~ raise("comedy", 1)
~ say("iris", "sly")
Your arrows have opinions, like the apples. One of them has gone to see the lighthouse.
~ say("dorian", "tender")
The lighthouse is fine. Mostly. Breathe out before you let go, {Gven}. My grandmother shot gulls that way.
-> the_rising

=== the_rising ===
~ God = 1
~ God_1 = 1
~ shake()
~ dim()
~ narrate()
At midnight the bay lifts like a blanket, and something broad and patient comes up from underneath it, wearing a crown of barnacles.
{ sawTheBay:
    ~ hero("surprised")
    It's exactly what the mirror showed me. I'd hoped the mirror was being dramatic.
}
~ narrate()
Its voice comes up through the stones of the quay. "OLYMPIA. IT HAS BEEN A HUNDRED YEARS. I HAVE COME FOR MY ANSWER."
~ say("milo", "surprised")
It's proposing. It proposes every hundred years. She always says no, and the harbour is closed for a month.
* [Answer it in Olympia's voice]
    ~ raise("comedy", 1)
    ~ hero("sly")
    My dear old sea, I am flattered, I am moved, and I am washing my hair for the next century.
    ~ narrate()
    The crown tilts towards the voice it has waited a hundred years for. The words stop at the barnacles.
* [Answer it as yourself]
    ~ raise("tragedy", 1)
    ~ hero("tender")
    She isn't here. She's on holiday. I'm only the one who plays her, and I'm so sorry.
    ~ narrate()
    The crown does not even turn. A stranger's voice is only one more wave on the barnacles.
-
~ narrate()
The sea takes the silence for its answer. "THEN I WILL TAKE THE HARBOUR, AND WAIT IN IT."
The great tail turns over once in the bay. The wave takes the quay from under my feet, and the water closes over my head.
~ think()
"Breathe. The silver bubbles are air; follow them up. The red ones are jellyfish, and they sting."
-> minigame(4, 0) ->
~ narrate()
There is light above me, or there isn't.
{ GameResult == 1:
    -> surfaced
}
-> pulled_out

=== surfaced ===
~ raise("hero", 1)
~ narrate()
I come up beside the lighthouse steps with the bow still in my fist and the wreath still, somehow, on my head.
-> the_crown

=== pulled_out ===
~ raise("tragedy", 1)
~ say("dorian", "angry")
Got you. Got you! Don't ever do that again. Here, your bow. It came up on its own, it's a very loyal bow.
-> the_crown

=== the_crown ===
~ say("iris", "angry")
The crown, {Gven}! It can't hear anyone through all those barnacles. Olympia always knocked it off. One arrow, she said.
~ say("kallias", "neutral")
From here? The crown is out past the lighthouse. Somebody has to row you there and hold the boat still while you aim.
~ narrate()
Iris lifts a hand before anyone can volunteer. "Olympia's rule. On this night a goddess may ask each friend one favour, and only one. Ask well."
~ AlliesToWin = "Allies_1"
~ think()
"Who rows me out? A friend asked tonight is a favour spent."
-> minigame(5, 0) ->
{ GameResult == 1:
    -> steady_boat
}
-> rocking_boat

=== steady_boat ===
~ raise("hero", 1)
~ say("dorian", "tender")
Sit low, {Gven}, and breathe out before you let go. The bay and I have an understanding.
~ narrate()
He rows without a splash. By the lighthouse the boat sits on the swell like a cup on a shelf.
-> the_shot

=== rocking_boat ===
~ raise("comedy", 1)
~ narrate()
The boat goes out in a series of strong opinions. By the lighthouse it is rocking like a cradle in a temper.
~ think()
"Brave, loyal and entirely wrong for the oars. I'll have to shoot between the waves."
-> the_shot

=== the_shot ===
~ think()
"One arrow. The crosshair sweeps the bay. When it lies on the crowned head, shoot."
-> minigame(3, 1) ->
~ narrate()
The bay goes very still.
{ GameResult == 1:
    -> curtain_for_the_monster
}
-> the_harbour_taken

=== curtain_for_the_monster ===
~ achieve("monster_down")
~ raise("plenty", 1)
~ cutscene("the_bay")
~ melody("fanfare")
The arrow rings off the crown, and a century of barnacles slides into the sea. The great head shakes itself, and listens.
~ narrate()
The sea speaks, very quietly for the sea. "OH. YOU ARE NOT HER. I CAN HEAR NOW. SHE NEVER SAID YES, DID SHE."
~ hero("tender")
No. But she always came down to the water to say it. That's something, from a goddess.
~ say("dorian", "joy")
It's going. It's going back down. Look at the boats, {Gven}, they're floating properly for the first time in a week.
~ say("iris", "joy")
There's a letter. There's always a letter. "Well played, dear. The run is extended. Keep the wreath warm. O."
-> end_story

=== the_harbour_taken ===
~ raise("furies", 1)
~ red_flash()
The arrow skims the water. The great head comes down over the quay, gently, and takes the wreath off my head like a hat.
~ narrate()
Then it coils round the lighthouse and settles into the harbour to wait, and the sea goes flat and sulky over it.
~ say("kallias", "sad")
It's a tragedy. A beautiful one. We'll play it next season, and the audience will throw the figs at the sea.
~ say("iris", "neutral")
There's a letter. "Never mind, dear. He'll ask again in a hundred years. Practise. O."
~ hero("sad")
A hundred years. I'll be a very old understudy.
-> end_story
