=== collectors_dice ===
~ place("workshop")
~ play("workshop")
-> chapter_intro ->
~ switch_wardrobe(0)
~ narrate()
On the third night I do not go. I put on my own clothes, sit down at my own bench, and mend the vicar's alarm clock extremely hard.
~ melody("thirteen_chimes")
Thirteen strikes. This time the knock comes at the door.
~ say("odile", "neutral")
I have not left the lot in thirty years. Your town has put up some very ugly lamp posts.
~ hero("angry")
We are closed.
~ say("odile", "sad")
Yes. I shall say it from the mat.
He wanted twenty years, and it had to be from one person. I was sixty-one. I did not know whether I had them.
That is what I tell people. The truth is that I did not ask him to look. I hesitated, and a girl with a pencil in her hair said, oh, give it here.
~ hero("sad")
She was twenty-four. The end must have looked a long way off.
~ say("odile", "neutral")
She came once more, the week you were born. I thought she had come to curse me. She had come to leave this.
-> shop("watch") ->
~ narrate()
A pocket watch, with thirteen hours on the dial. I open the back, because that is where she would put it.
~ melody("music_box")
"If I had known about you, I would have haggled. I would still have signed. Oil the cuckoo."
~ wake()
The brass bird sidles along the bench and leans against my wrist. It takes me a while to be able to see it.
~ say("odile", "sad")
I do not ask you for anything. I only did not want to burn without having been told what I am.
* [Forgive her]
    ~ forgaveOdile = true
    ~ raise("troupe_spirit", 1)
    ~ achieve("forgiveness")
    ~ hero("tender")
    You are someone who was frightened for one second, and has had to live in it ever since. Come in off the mat.
    ~ notice("Odile will not forget this.")
    ~ narrate()
    She takes off the top hat. Without it she is quite a small old woman, and I make her some tea.
* [Tell her the truth]
    ~ raise("finest_hour", 1)
    ~ hero("angry")
    You are the reason she will never see me at forty. I shan't forgive it. I am going to save your life, and you will have to put up with both.
    ~ say("odile", "tender")
    Thank you. That is the first review I have believed in years.
-
~ hero("neutral")
You said a borrowed hour can't be changed. What about one that you own?
~ say("odile", "surprised")
One could spend it as one liked. But he does not sell. And he has never forgiven a debt.
~ hero("sly")
A man who spends his life picking up after card players. Has he ever been asked to sit in?
~ narrate()
Odile opens her mouth, and leaves it so. I go to Mother's dressing table. One should not call on a creditor looking poor.
-> shop("jewellery") ->
~ narrate()
I wind the watch and put it in my pocket. After some thought, I leave the hammer.
~ extras_now()
-> last_things

=== last_things ===
~ place("fairground")
~ play("tightrope")
~ narrate()
The way lies past the field. There is no show tonight. They have turned the sleepers back at the gate, in case of sparks.
Everyone is doing something small. The jugglers are returning things they have borrowed. The contortionist is lying quite straight.
Poppy is tying a label to the pony. It has my address on it.
~ say("poppy", "sad")
He likes a carrot at four. He's never had a four, but I think he would.
~ hero("angry")
You counted. When I said March, you counted up to twenty.
~ say("poppy", "sad")
I did.
~ hero("angry")
And then you gave me pie.
~ say("poppy", "angry")
Well, what would you have given you? I'd known for thirty years there'd be some child somewhere, and I'd had that long to think what to say.
~ say("poppy", "sad")
And there you were, with her chin. And it was pie.
~ narrate()
I have carried my anger here very carefully, all the way from the shop. It is annoying to find nowhere to put it down.
~ hero("sad")
It was good pie.
~ say("poppy", "sad")
It was, once.
~ narrate()
She hugs me. Several things in my back that have been out of true since March go home.
{ sweetheart:
- LUCAN:
    ~ narrate()
    A pair of shoes is dangling from the ticket booth, and above them, for once, nobody is smiling.
    ~ say("lucan", "sad")
    I had hoped you would stay angry. I should have liked to think of you at home, hating me, with the windows shut.
    ~ hero("tender")
    I can do it from here.
    ~ say("lucan", "tender")
    Three hours, I've known you. I have counted, and they are the only three I would keep.
- SILVIO:
    ~ narrate()
    Silvio is sitting on the step of the ticket booth, feeding his cards one by one to the goats.
    ~ say("silvio", "sad")
    "Please be a long way off at one o'clock."
    ~ hero("tender")
    I haven't unfolded the rose.
    ~ narrate()
    He looks through the few he has left. None of them will do. He takes my hand and lays it against his throat, and I feel him say something.
- else:
    ~ narrate()
    Lucan and Silvio are playing draughts on top of the ticket booth. Each is trying to lose.
    ~ say("lucan", "sly")
    Our clockmaker! We have left you everything. It comes to a wire, a beret and some debts.
    ~ say("silvio", "sad")
    "Thank you for the apple."
    ~ hero("angry")
    Stop being brave, both of you. It is like being at a station.
}
~ say("poppy", "surprised")
Hold on. You've done your hair. Where are you off to, with your hair done?
* [Tell them everything]
    ~ raise("troupe_spirit", 1)
    ~ hero("neutral")
    To gamble with Mr Tally. You can guess what with. I am not asking permission; I just didn't want you to find it in a hatbox.
    ~ say("poppy", "angry")
    You will not. I forbid it. Somebody hold this pony.
    ~ narrate()
    But nobody is quick to take a pony, and I have a good start.
* [Make an exit]
    ~ raise("finest_hour", 1)
    ~ hero("sly")
    One never gives the artistes news beforehand. Take that label off. Places in half an hour, everyone.
    ~ say("odile", "tender")
    She walks off well. One cannot teach that.
    ~ narrate()
    I keep it up as far as the corner, where I have a short lean on a wall.
-
-> the_counting_house

=== the_counting_house ===
~ play("collector")
-> interlude("rooftops", 2, "counting_house") ->
~ narrate()
Between the bank and the undertaker's there is a gap four inches wide. At thirteen o'clock it has a door in it, and three hundred stairs.
~ layers("1")
~ look_around(1.3)
Hourglasses, up and up, farther than the light goes. Each has a label. The whole tower whispers.
~ zoom(0, -0.8, 1.5)
"Waiting for him to write." "Looking for the other glove." "Being right."
~ say("tally", "surprised")
A visitor. I have a chair for that somewhere. It has not been used.
~ hero("neutral")
What do you do with them all?
~ say("tally", "neutral")
I dust them.
~ hero("sad")
And my mother's twenty years?
~ say("tally", "sad")
Are what your circus has been burning. An hour does not stay open by itself. I kept none of it, if that is any use to you.
~ say("tally", "neutral")
I have almost nothing else of hers. One wet Sunday, when she was nine. She was a most unrewarding client.
~ narrate()
He says it as other people would lay a wreath.
* [Ask about his own time]
    ~ raise("mime", 1)
    ~ hero("neutral")
    Which shelf is yours?
    ~ say("tally", "sad")
    To waste time, one must have something else that one might be doing.
    ~ narrate()
    His hand goes to his waistcoat pocket, and comes away again.
* [Offer to add to the collection]
    ~ raise("clown", 1)
    ~ hero("sly")
    I could explain the lever escapement to you. People tell me it is the longest hour they have ever lost.
    ~ say("tally", "sly")
    I know. I have eleven of them. The curate's is particularly fine.
* [Ask to see the wet Sunday]
    ~ raise("troupe_spirit", 1)
    ~ narrate()
    It is no bigger than a thimble. Inside, a little girl is breathing on a window and drawing a bird in the mist.
    ~ hero("tender")
    That wasn't wasted. You have misfiled it.
    ~ say("tally", "surprised")
    I do not misfile. I shall, however, look into it.
-
~ hero("neutral")
I have come to play you for the hour. Outright, with the interest returned.
~ say("tally", "surprised")
To play. With me.
~ narrate()
He opens a drawer at once, without looking. In it is a single die, still in the shop's tissue paper.
~ say("tally", "sly")
Even, you win. Odd, I do. I never cheat, and I never let anyone off. What do you put up?
~ hero("neutral")
The usual. Twenty years, from the end.
~ think()
"I did mean to haggle, Mother."
~ temp throws = 1
{ TroupeSpirit >= 5:
    ~ throws = 2
    ~ narrate()
    There is a noise on the stairs like a wardrobe coming up them.
    ~ say("poppy", "angry")
    Three hundred steps! And her with no supper! Put me down for five years, you old stick, and give the girl another throw.
    ~ say("lucan", "sly")
    Five of mine. They would only have been spent on my memoirs.
    ~ say("silvio", "angry")
    "Five."
    ~ say("odile", "neutral")
    And whatever I have. This time, monsieur, kindly look.
    ~ say("tally", "neutral")
    Five and a fortnight, Madame. That makes a second stake. Two throws.
- else:
    ~ narrate()
    I listen for footsteps on the stairs. But there are three hundred of them, and the troupe has only known me three nights.
    ~ say("tally", "neutral")
    One stake, one throw.
}
~ cutscene("wager")
~ narrate()
The die is cold, and heavier than it looks. All round the tower, the sand has stopped to watch.
-> minigame(0, throws) ->
{ GameResult == 1:
    -> the_die_is_even
}
-> the_die_is_odd

=== the_die_is_even ===
~ achieve("fair_roll")
~ melody("fanfare")
~ narrate()
Even. I count the spots twice, and then once more with my finger.
~ say("tally", "surprised")
I have lost.
~ say("tally", "joy")
How very interesting. It went on rolling, and I did not know. For nearly three seconds I did not know!
~ hero("joy")
That is called having a nice time.
~ say("tally", "tender")
Is it? No wonder I never get any.
~ extras_now()
-> the_hour_changes_hands

=== the_die_is_odd ===
~ melody("omen")
~ narrate()
Odd. It is such a small thing to look at.
~ say("tally", "sad")
I am sorry. I find that I had been hoping otherwise, which is most irregular.
~ narrate()
He takes down an empty glass, a large one, and begins to write a label. I have until he has blotted it.
~ needs(0, "clown", 5)
~ needs(1, "mime", 5)
* [Make him laugh]
    ~ narrate()
    I rise with dignity, say that I know my way out, and walk into the only chair he has ever bought. We go down together.
    ~ hero("neutral")
    Twenty years off, and I still can't get to the end any sooner. Is there a lift?
    ~ narrate()
    There is a creak, as of a cellar door. It comes again. Mr Tally is holding on to the desk, and his monocle has fallen in the ink.
    ~ say("tally", "joy")
    Oh! Oh, I beg your pardon. What is the charge for that? I cannot accept gifts.
    ~ hero("sly")
    For a first laugh? The stakes back, and one hour.
    ~ say("tally", "sly")
    Extortionate. Done.
* [Mend his watch]
    { sawStoppedWatch:
        ~ hero("neutral")
        Before you blot that. I noticed the night we met: your watch has stopped.
    - else:
        ~ hero("neutral")
        Before you blot that. It is so quiet in here that I ought to hear your watch, and I don't.
    }
    ~ say("tally", "sad")
    It has been ten past four for as long as I can remember. I did not like to trouble anyone.
    ~ narrate()
    It is one grain of sand, in the third wheel. I lift it out, breathe on the balance, and put the thing back into his hand, alive.
    ~ say("tally", "tender")
    Eleven minutes past. So this is later. What do I owe you?
    ~ hero("sly")
    The stakes back, and one hour. It is double after midnight.
* [Haggle]
    ~ owesYear = true
    ~ hero("angry")
    Those years will only sit on a shelf. Take one instead, from the front, and I'll work it. This place is a disgrace.
    ~ say("tally", "surprised")
    You would come here? Daily? And say good morning, and so forth?
    ~ hero("neutral")
    For wages. One hour, payable in advance.
    ~ narrate()
    He does the sum three ways, looking for the one in which he is not delighted.
    ~ say("tally", "sly")
    You haggle better than your mother.
-
~ extras_now()
-> the_hour_changes_hands

=== the_hour_changes_hands ===
~ play("sunrise")
~ narrate()
He climbs a ladder and comes down with two things. One is a plain glass, warm as an egg. The other is a jam jar, humming.
~ say("tally", "neutral")
One hour, freehold. And the interest. I have let it out on Sundays, to keep it supple.
~ place("fairground")
~ narrate()
I carry them across the town like two full cups. At the gate, Silvio looks at the jar and puts his hands behind his back.
~ say("silvio", "sad")
"What if it is not as good as I remember?"
~ say("poppy", "angry")
Oh, give it here.
~ white_flash()
~ narrate()
The lid goes over the big top. Something gold goes down Silvio's throat, and he coughs like a drawer being opened.
{ sweetheart == SILVIO:
    ~ say("silvio", "tender")
    {Gven}.
    ~ say("silvio", "joy")
    That is what it says on the rose. On every petal. I could not think of anything better.
- else:
    ~ say("silvio", "surprised")
    Look out! The lamp!
    ~ say("silvio", "joy")
    Forgive me. That has been at the front of the queue for thirty years.
}
~ say("odile", "neutral")
So the hour is ours. And what is left of it?
~ narrate()
I open Mother's watch. I had been so busy winning the thing that I forgot it was running.
~ hero("surprised")
Six minutes.
-> end_chapter(2, 1) ->
-> first_sunrise
