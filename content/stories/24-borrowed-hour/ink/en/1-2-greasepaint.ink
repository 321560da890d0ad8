=== greasepaint_and_silence ===
~ place("fairground")
~ play("circus_waltz")
-> chapter_intro ->
~ narrate()
All day the field holds two goats and a dinghy. I check three times. In between I go through Mother's papers, and find nothing but papers.
At thirteen o'clock the music starts in the middle of a bar, and Poppy is at the gate with a ring of keys.
~ say("poppy", "joy")
You came back! That's Lucan owes me a shilling. Not that he doubted you. He bets against whatever he's hoping for.
~ say("poppy", "neutral")
If you work here, you get a wagon. There's three going spare. Their owners had the night off, that night, and are grandmothers now.
-> shop("wagons") ->
~ place(chosen_room())
{ chosen_room():
- "wagon_amber":
    ~ narrate()
    It smells of brass filings and cold tea. Every tool has its outline painted on the wall. I could cry, it is so tidy.
- "wagon_rose":
    ~ narrate()
    It is like living inside a box of chocolates. There are nine cushions. I disapprove of each in turn, lying down.
- else:
    ~ narrate()
    The ceiling is painted with stars, and whoever did it got them right. I find the Plough, and feel less far from home.
}
~ narrate()
I have been in residence for about a minute when the door opens and supper comes in, followed by everyone who can fit.
~ say("poppy", "neutral")
Eel pie. It's the same pie as yesterday. I don't mean the same kind.
~ say("lucan", "sad")
It comes back when the hands do. I have eaten that corner eleven thousand times. I call it Gerald.
~ narrate()
I remember the bag in my toolbox, and put three apples on the table. The wagon goes silent.
~ say("poppy", "surprised")
Those are October apples. We never got as far as October.
~ narrate()
The knife-thrower is sent for, and cuts them into forty-one pieces. People hold theirs for some time before eating.
After that they all want news. The sleepers are no use; they only talk about being late for school.
- (news)
* [Tell them what has been invented]
    ~ hero("neutral")
    There are carriages with no horses. There is a wire you can talk down. And in the capital they have photographs that move.
    ~ say("lucan", "surprised")
    Move? And people pay to see that, when they could see a person?
    ~ hero("sly")
    The photographs don't need feeding.
    ~ say("poppy", "angry")
    It'll never catch on.
* [Tell them what the town says of them]
    ~ hero("sad")
    Nothing. There was a circus one night, and in the morning there wasn't. They think you left without paying the baker.
    ~ say("silvio", "sad")
    "We did mean to."
    ~ hero("tender")
    But everyone here wakes up humming the same waltz, and no one knows where they got it.
    ~ narrate()
    The second trombone, who wrote it, has to go and stand outside.
* [Describe this morning]
    ~ hero("neutral")
    It was nothing special. Grey, and then a sort of yellow over the gasworks. The wet roofs lit up. A man went by with a ladder.
    ~ say("lucan", "tender")
    Go back to the yellow.
    ~ say("silvio", "tender")
    "Did the man have a shadow? Which way did it point?"
    ~ narrate()
    I tell it three times. I had never thought of it as something I owned.
-
{ news < 2:
    ~ narrate()
    Nobody moves. Somebody at the back says, “And what else?”
    -> news
}
~ narrate()
A cane raps on the step, and the wagon empties like a kicked bucket.
~ say("odile", "neutral")
You asked about the keyhole. The clock is wound by applause.
~ hero("surprised")
That is not engineering.
~ say("odile", "sly")
Your mother said so too, all the while she was building it.
~ say("odile", "sad")
But it must be applause for someone with days to spend. Ours are worn through. They clap, and it is like clapping for a photograph.
~ hero("neutral")
So you need somebody from outside to go into the ring and...
~ hero("surprised")
No.
~ say("odile", "joy")
You go on after the seals.
~ hero("angry")
What did my mother sign, Madame?
~ say("odile", "sad")
After the performance. One never gives an artiste news beforehand. The costumes are in the trunk.
~ switch_wardrobe(1)
~ narrate()
The trunk sighs camphor at me. There is not one pocket in the whole of it.
-> shop("debut") ->
{ wearing("ringmistress"):
    ~ hero("surprised")
    Oh. She looks as if she knows what she is doing. I wonder who she is.
- else:
    ~ hero("sly")
    Well. If I die of fright, I shall be easy to find.
}
~ say("poppy", "neutral")
Sit. Chin up. In this trade you can have any face you like, so long as it shows from the back row.
-> shop("faces") ->
~ say("poppy", "joy")
There she is. Now something on top, so they know which end to look at.
-> shop("hats") ->
~ narrate()
That leaves forty minutes in which to learn a profession. Two teachers have applied.
* [Learn to fall, with Poppy]
    -> lesson_in_falling ->
* [Learn to keep still, with Silvio]
    -> lesson_in_stillness ->
-
-> before_the_curtain

=== lesson_in_falling ===
~ place("ring")
~ layers("0-0-1")
~ raise("clown", 2)
~ say("poppy", "neutral")
Walk over there and trip on nothing.
~ shake()
~ narrate()
I do. It hurts, and it is not funny.
~ say("poppy", "angry")
You fell like you were sorry. Nobody pays to see sorry. Again, and this time be on your way somewhere important.
~ narrate()
I think of the bank manager who called about Mother's account, and cross the ring as he crossed our shop. The floor takes me completely by surprise.
~ say("poppy", "joy")
There! Now get up as if it never happened. That's the joke, duck. It's not the falling. Everybody falls.
~ say("poppy", "sad")
I had a boy of six, asleep at his gran's that night. He's your harbour master now. Comes every show. Never opens his eyes.
~ hero("sad")
Poppy...
~ say("poppy", "joy")
And up she gets. See? Again.
->->

=== lesson_in_stillness ===
~ place("ring")
~ layers("0-0-1")
~ raise("mime", 2)
~ say("silvio", "neutral")
"Mend a watch."
~ hero("surprised")
I haven't got one.
~ say("silvio", "sly")
"Good."
~ narrate()
I open a case that is not there, feeling a fool. Then I see that the hairspring is tangled, and I forget about him altogether.
When I look up, two acrobats and a seal are holding their breath. I have dropped a screw, and all of them know where it rolled.
~ say("silvio", "joy")
"People will look at anything that someone else really sees."
~ hero("neutral")
Were you always a mime?
~ say("silvio", "sad")
"I was the tenor."
~ narrate()
He picks up my screw, blows the sawdust off it, and gives it back.
->->

=== before_the_curtain ===
~ blackout()
~ say("lucan", "sly")
I am to be lowered behind you, as scenery. Since I shall be your scenery, you had better choose how I look.
-> shop("lucan") ->
~ change_look("lucan", numNPC)
~ say("lucan", "joy")
Excellent taste. I should have said so whichever you chose, but it is pleasant to mean it.
~ narrate()
He goes up a rope. In the place where he was standing there is now Mr Tally, holding a ticket by the edges.
~ say("tally", "neutral")
I have paid for it. I wish that to be known. I like to inspect a property before it reverts.
~ hero("angry")
Have you come to watch me fail?
~ say("tally", "sly")
I have come for the interval. It is generally worth about forty hours.
~ hero("neutral")
In thirty years, have you ever seen the show?
~ say("tally", "sad")
I have heard it, from the gate. There is a part where everyone breathes in. I have often wondered what that is.
* [Sell him a programme]
    ~ raise("clown", 1)
    ~ hero("sly")
    That is when they see the price of the lemonade. Row three, and no collecting during my act.
    ~ say("tally", "surprised")
    That was a joke. I have read about them. Was I to do anything?
    ~ hero("joy")
    It will come to you.
* [Find him a seat]
    ~ raise("mime", 1)
    ~ narrate()
    He has been standing in the wings because he does not know how one goes in. I take his ticket, tear it, and lead him to the end of a bench.
    ~ say("tally", "surprised")
    You have damaged it.
    ~ narrate()
    But he puts both halves away in his pocket book, very flat.
-
~ narrate()
Through the curtain I can see four hundred sleeping faces. My knees have begun keeping a time of their own.
~ advert(0)
* [Watch the seals from the wings]
    ~ raise("finest_hour", 1)
    ~ narrate()
    The elder seal drops the ball, stares at it as if it had resigned, and gets the biggest hand of the night.
    ~ think()
    "So they don't want perfection. They want to be there when something happens."
* [Shut my eyes and count]
    ~ narrate()
    I count the teeth of an escape wheel. There are fifteen, as there always are. It is a great comfort.
-
~ layers("1-0-1")
~ melody("fanfare")
~ say("odile", "joy")
Ladies and gentlemen! For the first time in any hour! The one, the only, the punctual... {Gven}!
~ white_flash()
~ narrate()
The light hits me like a door.
{ lesson_in_falling:
    ~ narrate()
    I stride out to inspect the great clock, a person of consequence, and measure my length in the sawdust. Somebody snorts. I rise and fine the floor.
    By the third fall they are howling in their sleep.
- else:
    ~ narrate()
    I sit down on nothing, take out nothing, and begin to mend it. The coughing stops. The front row leans in.
    When I hold it to my ear, four hundred people hear it tick.
}
~ play("tightrope")
~ narrate()
But I hear something else: a small dry sound, high up. Rope that has done the same work for eleven thousand nights.
~ shake()
Lucan's line jumps its cleat. The loose end comes whipping across the ring, straight past me.
~ timed(2)
* [Grab the rope]
    ~ raise("finest_hour", 2)
    ~ achieve("debut")
    ~ red_flash()
    ~ narrate()
    It takes the skin off my palms, and then it takes the rest of me. He comes down; I go up.
    ~ cutscene("debut")
    For one whole swing I am flying. We pass in mid-air, and he has the presence of mind to bow.
* [Shout for Poppy]
    ~ raise("troupe_spirit", 2)
    ~ hero("angry")
    Poppy! Left! Silvio, the slack!
    ~ narrate()
    She stamps on the rope. He takes a turn round the pole. The jugglers fall on the end, and I fall on the jugglers.
    ~ cutscene("debut")
    Lucan sweeps over the stalls, a yard above the nightcaps, scattering kisses as though it had all been rehearsed.
* [Freeze]
    ~ raise("troupe_spirit", 1)
    ~ narrate()
    I cannot move. It is Silvio who dives for the rope, and he is dragged half round the ring before I think to sit on him.
    ~ cutscene("debut")
    It holds. Lucan swings up into the lights. Nobody will ever mention my half second, and I shall love them for it.
-
~ layers("1-1-1")
~ play("circus_waltz")
~ narrate()
The applause comes down like a load of gravel. Under it I hear a ratchet, drinking. Then a beat, and another exactly like it.
~ say("odile", "tender")
It has stopped limping. Take your bow, child.
* [Take it alone, in the light]
    ~ raise("finest_hour", 1)
    ~ narrate()
    I have spent my life making things that people only notice when they stop. I stay bent a little longer than I need to.
* [Pull the others into the ring]
    ~ raise("troupe_spirit", 1)
    ~ narrate()
    I grab the nearest hand, and it brings forty more. We bow in a ragged line, like washing.
-
~ narrate()
Afterwards I am too awake to be indoors. Two people seem to be waiting to see which way I walk.
* [Up, to Lucan]
    -> roofs_with_lucan ->
* [After Silvio]
    -> roofs_with_silvio ->
-
-> page_ninety

=== roofs_with_lucan ===
~ dissolve("rooftops")
~ play("tightrope")
~ narrate()
He has strung a wire from the customs house to the chapel. He sits in the middle of it, and his hands are shaking.
~ say("lucan", "sly")
Come to see the scenery? It is a little unwell.
~ hero("neutral")
You never touch the ground. I thought it was showing off.
~ say("lucan", "sad")
It was my heel that caught the lamp. I put in an extra somersault, because a girl was watching. I don't even remember which.
So the trick isn't over, you see. So long as I haven't landed, it might still turn out well.
~ hero("tender")
Thirty years is a long time to hold a pose.
~ say("lucan", "tender")
It has been bearable since about yesterday. Will you come out here? I have never dropped anyone. Only lighting.
~ paid(0, 15, 2)
* [Step out and kiss him]
    ~ sweetheart = LUCAN
    ~ raise("finest_hour", 1)
    ~ cutscene("tightrope")
    ~ narrate()
    Nine steps, with all Lowtide asleep beneath my shoes. At the tenth there is nothing to hold on to but him.
    He tastes of chalk and rain. For once he has nothing to say, and the wire goes quite still.
    ~ say("lucan", "tender")
    Oh dear. I believe that is what falling feels like.
* [Hold out my hand from the roof]
    ~ sweetheart = LUCAN
    ~ hero("tender")
    No. But when you do come down, I should like to be what you land next to.
    ~ narrate()
    He walks in along the wire and takes my hand as if it were a trapeze: exactly, and with his whole weight.
* [Talk to him as a friend]
    ~ raise("troupe_spirit", 1)
    ~ hero("neutral")
    I have seen that lamp hook. It was rusted through. A moth could have done it.
    ~ say("lucan", "surprised")
    Nobody ever looked at the hook.
-
~ hero("neutral")
Now tell me what she signed.
~ narrate()
He looks at me for some time. Then he reaches inside his costume and brings out a folded page.
~ say("lucan", "sad")
I took it from Odile's hatbox. I should like you to remember that you were fond of me a minute ago.
~ extras_now()
->->

=== roofs_with_silvio ===
~ dissolve("rooftops")
~ play("workshop")
~ narrate()
He climbs a ladder that is not there. I use the drainpipe. By the time I reach the top, he has had a chance to change.
-> shop("silvio") ->
~ change_look("silvio", numNPC)
~ melody("music_box")
~ narrate()
He sets a musical box on the chimney and lets it play. His throat moves with the tune. He breathes where a singer would.
~ say("silvio", "sad")
"I saw the lamp go. I had the loudest voice in the county, and I stood there with my mouth open."
~ say("silvio", "neutral")
"So when Mr Tally asked what we could offer as interest, I knew of something that was not being used."
~ hero("sad")
A lamp falls in a second and a quarter. Nobody could have shouted in time. I can show you the arithmetic.
~ narrate()
He has run out of blank cards. He takes the last, folds it a dozen times, and it opens in his fingers.
-> shop("rose") ->
~ narrate()
There is writing on the petals. I could only read it by taking the rose apart.
~ paid(0, 15, 3)
* [Answer him without words]
    ~ sweetheart = SILVIO
    ~ raise("mime", 1)
    ~ narrate()
    I take a small key out of the air, fit it to his breastbone, and wind. Three turns. Then I lay my ear there and listen.
    He is running very fast. When I look up to tell him so, I get greasepaint all over my mouth.
    ~ say("silvio", "tender")
    "..."
* [Keep it until he can say it]
    ~ sweetheart = SILVIO
    ~ hero("tender")
    I shan't unfold it. You can tell me yourself, the day after tomorrow.
    ~ narrate()
    It is some time since anyone mentioned the day after tomorrow to him. He blushes right through the white.
* [Thank him as a friend]
    ~ raise("troupe_spirit", 1)
    ~ hero("joy")
    It's the first flower I have ever had that I can't kill.
    ~ narrate()
    He laughs without a sound, and we sit with our heels in the gutter until the tune runs down.
-
~ hero("neutral")
You are the only one here who can't change the subject. What did she sign?
~ narrate()
He shuts his eyes. Then he lifts the lid of the musical box, and the false lid under it, and hands me a folded page.
~ extras_now()
->->

=== page_ninety ===
~ play("collector")
~ dim()
~ narrate()
It has been cut from an order book, very neatly, by no mouse.
"No. 90. One clock, thirteen-hour. Deposit on the hour, paid by the maker: twenty years, to be taken from the end."
"Witness: Odile."
~ effect_on(BLUR)
~ think()
"Fifty-four. And nothing the doctor could find."
~ narrate()
She taught me the whole trade by the time I was twenty. She labelled every drawer. Last winter she bought me a coat two winters too good.
I thought she was being thorough.
~ effect_off(BLUR)
~ hero("angry")
They knew. They fed me pie, and every one of them knew.
~ narrate()
Down in the field the clock is keeping perfect time. I have never wanted so much to use the hammer.
-> end_chapter(1, 3) ->
-> collectors_dice
