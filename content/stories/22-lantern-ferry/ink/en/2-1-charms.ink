=== salt_bell_and_key ===
~ place("boathouse")
~ play("lantern_ferry")
-> chapter_intro ->
~ narrate()
By day the boathouse smells of tar and Gran's peppermints. Captain Hollis sits on the upturned dinghy, fading a little in the sun.
~ say("jory", "surprised")
So there's a ghost in your boathouse and a live man on the isle of the dead, and you want to know if I've brought the paper.
~ hero("sly")
I want to know if the paper has a drowned man in it called Felix Ashdown.
~ say("jory", "neutral")
Page three. "Heir to the Ashdown salt works lost off Gull Point. Body recovered by Crane and Sons." Funeral on Friday.
~ GGCaseSection4 = "1-2"
~ GGCaseSection2 = "1-2"
{ hollisTold:
    ~ say("hollis", "angry")
    Crane. That's your long man in the tall hat, girl. I told you on the water: he carried the boy down himself.
- else:
    ~ say("hollis", "sly")
    A long man in a tall hat, with a motor hearse at the top of the steps. There. That one's free, for Maud's sake.
}
~ say("jory", "sad")
Crane buries half the town. He'd know the ferry runs at eleven. And if Felix is in the ground by Friday, his uncle gets the salt works.
~ GGCaseSection5 = "1-3"
* [Go and see Mr Crane]
    ~ raise("daylight", 1)
    ~ hero("angry")
    Then I'm going to pay my respects to Mr Crane. Before he buries an empty box with my passenger's name on it.
* [Send Jory to the constable first]
    ~ raise("favour", 1)
    ~ JoryTrust = "Sent for the constable"
    ~ hero("neutral")
    Jory, go to the constable. Tell him everything except the ghosts. I'll go and look at the coffin.
    ~ say("jory", "surprised")
    Except the ghosts. Right. That leaves "she had a feeling".
-
-> the_parlour

=== the_parlour ===
~ place("parlour")
~ narrate()
Crane and Sons keeps its clock stopped at a quarter past four, out of respect for everybody.
~ say("crane", "neutral")
Miss {Gven}. The ferrywoman's granddaughter. My condolences on your grandmother; I buried her myself, very nicely. How may I help?
~ hero("neutral")
I'd like to see Felix Ashdown. To pay my respects.
~ say("crane", "sly")
The coffin is closed, I'm afraid. The sea is unkind to the face. His uncle was most particular.
~ think()
"There are no lilies inside that coffin, and no weight on the trestles either. They bow under a full one."
* [Knock on the coffin]
    ~ raise("whispers", 1)
    ~ hero("sly")
    Then you won't mind if I knock. Gran always said to knock before you go in.
    ~ narrate()
    It rings hollow. Crane's smile doesn't move, but his hand goes to his waistcoat pocket, where something clinks like silver.
* [Photograph his order book]
    ~ raise("snapshots", 1)
    ~ hero("tender")
    I'm so sorry. May I sign the book of condolence?
    ~ narrate()
    While he fetches the pen, Gran's camera catches his order book: "Ashdown, F. One silver coin, one lantern. Gull Steps, 10.55 p.m."
-
~ AmuletTree4 = 1
~ say("crane", "angry")
Good afternoon, Miss {Gven}. Do mind the Gull Steps on your way down. They are very slippery at night.
-> the_recipe

=== the_recipe ===
~ place("boathouse")
~ narrate()
Back at the boathouse, Jory has the ledger open on the bench, and Hollis is reading it over his shoulder, which Jory hates.
~ cutscene("charm_bag")
~ say("jory", "surprised")
Found it, inside the back cover. "To take the living home. One bag, three charms, each blessed at its own lantern."
~ GGCaseSection6 = "1-2"
~ hero("neutral")
"The salt knot at the sea lantern, so the water lets him go. The bell at the wind lantern, so he hears the way. The key at the gate."
~ say("hollis", "sad")
And the rest of that board is rubbish she kept to fool thieves. Mind the silver coin: a dead man's fare in a live man's bag, and he'll never leave.
~ say("jory", "tender")
I'll watch from the lamp room. Wave the lantern twice when you're on your way back, and I'll have the whole town on the steps.
-> shop("wake") ->
-> the_last_crossing

=== the_last_crossing ===
~ place("isle")
~ play("far_shore")
~ narrate()
The third night. The yew is so full of lanterns that the isle throws a shadow on the sky.
~ say("felix", "joy")
You came back. I'd started counting the lanterns to keep from counting the hours.
~ say("vey", "neutral")
Three lanterns burn on my steps, ferrywoman: sea, wind and gate. Bless each charm at its own, and put it in the bag. I will not help you, and I will not stop you.
~ think()
"Three charms go into the bag, and then it ties itself. Six things on Gran's board, and three of them are wrong."
-> minigame(1, 3) ->
~ narrate()
The string of the bag pulls tight by itself.
{ GameResult >= 2:
    -> the_bag_holds
}
-> the_bag_fails

=== the_bag_holds ===
{ GameResult == 3:
    ~ achieve("right_charms")
}
~ raise("favour", 1)
~ FelixHeart = "Warm, and staying warm"
~ say("vey", "tender")
Maud's hands. Take him home, child, and do not look back until your keel scrapes the steps.
~ say("felix", "surprised")
The lantern's gone out. I'm not holding a lantern any more. Is that good?
~ hero("joy")
That's very good. The living don't need one. Get in the boat.
-> row_home

=== the_bag_fails ===
~ raise("undertow", 1)
~ hollisAshore = true
~ say("vey", "sad")
Wrong. The bag knows it, and so does the water. He will not cross with that.
~ say("hollis", "tender")
Then he'll cross with mine. Here's my lantern, Warden, and forty years of fares I never spent. Let the boy have my passage home. I'll get off the boat.
~ hero("sad")
Captain, you said the crossing was the best part.
~ say("hollis", "joy")
It was, girl. It was. Tell Maud's boathouse I said so, and throw the dice for me now and then.
~ achieve("captain_ashore")
~ HollisHeart = "Ashore at last"
~ AmuletTreeDescription1 = "Captain Hollis of the Kittiwake. After forty years his brass compass hangs on his hook. He gave his passage home to a living man."
-> row_home

=== row_home ===
~ place("jetty")
~ play("lantern_ferry")
~ narrate()
The oars bite. I row without looking back, and Felix's breath smokes in the cold, and the Gull Steps come up out of the mist.
~ cutscene("homecoming")
~ achieve("home_alive")
~ FelixTrust = "Rowed home"
~ say("jory", "joy")
There! I saw the lantern and I ran. I brought the constable. And Mr Crane, who was waiting at the top of the steps with his hearse.
~ say("crane", "surprised")
This is most irregular. The young man is to be buried on Friday. It is all paid for.
~ say("felix", "angry")
Then you'll have to bury somebody else, Mr Crane. The constable would like to know who. So would my uncle, I expect.
~ AmuletTree5 = 1
~ narrate()
Later, when the constable has gone and the tide has turned, the two of them sit with me on the jetty, and nobody wants to go home first.
* [Take Felix's hand]
    ~ sweetheart = FELIX
    ~ FelixHeart = "Every night"
    ~ hero("tender")
    Your hands are warm. I'm going to keep checking, you know. Every night, for a while.
    ~ say("felix", "tender")
    Every night? Then I'd better learn to row. I hear the ferry could use a second pair of oars.
* [Lean on Jory's shoulder]
    ~ sweetheart = JORY
    ~ JoryHeart = "More than a friend"
    ~ hero("tender")
    You came running. You hate running, Jory. You hate these steps.
    ~ say("jory", "tender")
    I hate the steps. I don't hate you. Wave the lantern twice tomorrow, too.
* [Keep your hands on the oars]
    ~ raise("whispers", 1)
    ~ hero("sly")
    Ask me again at the end of the summer, both of you. The ferry runs at eleven, and I've a ghost to beat at dice.
-
~ narrate()
{ hollisAshore:
    Out on the bay one lantern is missing from the boat tonight, and on the isle, for the first time in forty years, a hook is full.
- else:
    At eleven the bell over the steps rings once, and Captain Hollis comes down to the boat, as he always will, to enjoy the crossing.
}
-> end_story
