=== first_sunrise ===
~ place("ring")
~ play("tightrope")
-> chapter_intro ->
~ epigraph()
A clock is a machine for letting go, one tooth at a time. = Hester's order book, inside the cover
~ layers("0-0-1")
~ narrate()
It is remarkable what forty-one people can do in six minutes when they have had thirty years to think about it.
The knife-thrower opens the laced doors from across the ring. The sleepers are steered home to bed. The seals go out in a wheelbarrow.
~ say("poppy", "angry")
Straw's too deep to shift, and the lamp won't budge. I've swung on it.
~ hero("neutral")
It belongs to the next second, not to this hour. It won't move until the clock strikes one.
~ say("odile", "neutral")
Then we stand outside and let it burn. It is only a tent.
~ hero("sad")
You can't. At one o'clock you will each be wherever you were when it fell. I have seen how she cut the wheel.
~ hero("neutral")
But the doors will stay cut, and you will know what is coming. And I wasn't born, so I can stand where I like.
~ say("lucan", "sad")
I shall be at the top of a somersault. I could reach it, if I let go of the bar.
Only then I should have to come down.
~ say("silvio", "neutral")
And he will have his back to it. Someone must tell him when.
~ narrate()
They all look at me. It seems that I am the person who knows what to do. A second and a quarter: I divide it up like a very small cake.
~ extras_now()
* [Catch the lamp myself]
    ~ raise("finest_hour", 1)
    ~ hero("angry")
    Silvio calls. Lucan kicks it clear of the pole. And I shall be underneath, with a wet blanket. I am told I am one.
    -> one_oclock(true)
* [Trust them with it]
    ~ raise("troupe_spirit", 1)
    ~ hero("tender")
    Silvio calls. Lucan catches the lamp. Poppy catches Lucan. It is your trick; you ought to finish it. I'll see to the clock.
    -> one_oclock(false)

=== one_oclock(nellCatches) ===
~ narrate()
Every night for thirty years, Odile has put back the hands. She stands with her arm half raised, and cannot lower it.
{ forgaveOdile:
    ~ narrate()
    I take it and tuck it under my own.
    ~ say("odile", "tender")
    Thank you, my dear. Places, everyone.
- else:
    ~ hero("neutral")
    One second, Madame. You have been wanting another go at it.
    ~ say("odile", "angry")
    So I have. Places, everyone!
}
~ melody("omen")
~ shake()
~ narrate()
The clock strikes one.
~ say("silvio", "angry")
NOW!
~ narrate()
They hear it in the next county. Two windows break in the customs house.
{ nellCatches:
    ~ red_flash()
    ~ narrate()
    A heel flashes. The lamp comes at me end over end, roaring, and I open my arms to it as I would to a child on a stair.
    Heat, wool, a stink of paraffin. I lie on it until it stops arguing. It costs me an eyebrow.
- else:
    ~ white_flash()
    ~ narrate()
    I have my thumb on the pendulum and my eyes shut. So I am the only one who misses the finest trick ever done in a ring.
    When I look, Poppy is holding Lucan, and Lucan is holding the lamp. He leans over and blows it out.
}
~ layers("0-0-0")
~ dim()
~ narrate()
It is dark, and it is one minute past one. Nobody here has ever been so late.
~ say("lucan", "surprised")
There is something pressing on my feet.
~ say("poppy", "joy")
That's the ground, you ornament.
~ narrate()
The great clock runs on a little, out of politeness, and stops. I rest my hand on the engraved bird until the brass is cold.
~ think()
"Number ninety. Collected."
~ say("odile", "neutral")
Does anyone recall what comes next?
~ hero("joy")
Two o'clock. Then several more.
-> the_small_hours

=== the_small_hours ===
~ place("fairground")
~ play("circus_waltz")
~ narrate()
Outside it is October. The rain, having waited thirty years at the gate, comes in and jumps on everybody.
They stand about in it with their mouths open. At half past one, twenty people get over a cold.
~ say("poppy", "surprised")
The pie's gone. I've been back and looked twice. We ate it, and it's just gone.
~ say("lucan", "sad")
Poor Gerald.
~ say("poppy", "joy")
I could make anything. I could make soup!
~ narrate()
At two they cheer the chapel bell. At three they cheer it again. At four the pony has a carrot, and Poppy turns out to have been right.
~ say("silvio", "joy")
Puddle. Gatepost. Bucket. Have you ever said “bucket”? It is wasted on buckets.
~ say("lucan", "angry")
He has been naming things for three hours. Is it too late to give it back?
~ narrate()
The rain wears itself out. I notice that the top hat is missing from the crowd, and find it by the gate, looking up the hill.
~ say("odile", "neutral")
I should like to pay a call. I do not know the address.
~ hero("sad")
Behind the chapel. Third along, by the wall.
~ dissolve("rooftops")
~ play("workshop")
~ narrate()
I meant to take only Odile. But when I look back, they are all coming up Chapel Street on tiptoe, carrying their bells so that they won't ring.
From the churchyard you can see every roof in Lowtide. She chose it so as to keep an eye on the town hall clock.
The stone has her name and two dates. I could not think what else to put. I had not known there was anything.
~ say("odile", "sad")
Hester. It kept excellent time.
{ forgaveOdile:
    ~ narrate()
    She has a good deal more prepared, but it will not come. I hold the hat for her while she gets down on her knees.
- else:
    ~ narrate()
    She gets down on her knees, which takes a long time. I do not help her. But I do help her up.
}
~ say("silvio", "neutral")
Somebody ought to say something. For once I do not think it should be me.
~ narrate()
At the funeral I could not. I stood there and listened to the vicar's watch losing.
* [Speak to her myself]
    ~ raise("finest_hour", 1)
    ~ hero("angry")
    You might have told me. I would have been nicer at nineteen. I would have gone on that picnic.
    ~ hero("sad")
    And you would have had me watching you all those years, like a pot. So I see why. I am still cross.
    ~ hero("tender")
    You dropped a two in the third column, by the way. It worked regardless. It's the best thing I ever saw.
* [Ask each of them for one thing about her]
    ~ raise("troupe_spirit", 1)
    ~ say("poppy", "tender")
    She ate the crust first. Said you should get the structure out of the way.
    ~ say("lucan", "tender")
    She asked to try the trapeze. She was dreadful. She went up four times.
    ~ narrate()
    It goes all round the wall, forty-one things, and I did not know one of them. It is like being left a second house.
-
~ melody("music_box")
~ narrate()
Then Silvio sings, very softly, the tune from the musical box. It is as good as he remembered.
Nobody claps. It is the first time they have had that compliment.
Over the gasworks, one edge of the night has started to wear thin.
~ hero("joy")
There is something I think you should all see. You might dress for it.
~ place(chosen_room())
~ switch_wardrobe(1)
~ narrate()
My own clothes smell like a ship's stove. Odile goes to her private trunk, and comes back with something over her arm.
~ wear_outfit("starlight")
~ say("odile", "tender")
I was saving it for our last night. It turns out that we are not having one.
~ hero("tender")
It has a pocket. Madame, you have sewn in a pocket.
{ numForHairColor:
- 0:
    ~ wear_hair("braid_chestnut")
- 1:
    ~ wear_hair("braid_raven")
- else:
    ~ wear_hair("braid_golden")
}
~ narrate()
She says nothing, and plaits my smoky hair.
~ say("poppy", "joy")
Last look in the glass, duck. It's a hard light, daylight. So I'm told.
-> makeup_shop(0) ->
~ narrate()
We put out the lanterns one by one, and walk down to the sea.
-> the_shore

=== the_shore ===
~ dissolve("shore")
~ play("sunrise")
~ narrate()
We wait on the shingle in a row, like people expecting a ferry. The sea goes from black to pewter. A juggler asks if that was it.
~ cutscene("sunrise")
That was not it.
~ pan_to(0.8)
By daylight the spangles are tin and the velvet is bald. They look at each other's shabby, creased, astonished faces, and cannot stop.
~ say("odile", "surprised")
It is vulgar. It is far too big, and it upstages everybody. I had forgotten. I want it every day.
~ narrate()
A stout man in a uniform cap is coming along the sea wall, to ask who has left seals on the slipway. He slows down. His eyes are open.
{ lesson_in_falling:
    ~ say("poppy", "sad")
    Oh, duck, I can't. He's older than I am. What do I say?
    ~ hero("tender")
    And up she gets.
- else:
    ~ say("poppy", "sad")
    That's my Bertie. He was six. I only went out for the one rehearsal. What do I say to him?
    ~ hero("tender")
    What do you say to everyone?
}
~ say("poppy", "tender")
Albert! Have you had your breakfast?
~ narrate()
The harbour master stands quite still. Then he drops his cap, and runs like a boy of six.
I find that I need to look at the sea for a bit. Somebody has got there before me, in a black coat, holding his shoes.
~ say("tally", "neutral")
I came to collect. Forty people staring at water for an hour: I brought the large bag. And there is not a second of it I can take.
~ say("tally", "sad")
I have looked into the matter of misfiling. I fear it may be widespread. Some of those hours ought perhaps to go back.
{ owesYear:
    ~ say("tally", "sly")
    You begin on Monday in any case. But when your year is out, there might be room on the door for a second name.
- else:
    ~ say("tally", "sly")
    It would need someone who can tell a lost hour from a quiet one. There is room on the door for a second name.
}
~ say("odile", "angry")
Poaching, monsieur? I saw her first. I am ninety-one, and I want to sit down. The circus needs someone to wear the hat.
~ say("silvio", "neutral")
Or she might like to go home. We have nowhere to winter, by the way. I mention it only because I can.
~ hero("surprised")
Three days ago my great decision was the lettering on a signboard.
~ narrate()
I walk a little way along the tide line to think.
{ sweetheart:
- LUCAN:
    ~ narrate()
    Somebody follows, badly. He has not used shingle before.
    ~ say("lucan", "tender")
    I have prepared nothing. I am told that's usual down here. Whichever way you go, I should like to walk there.
    ~ hero("tender")
    It may be a long way. You will get blisters.
    ~ say("lucan", "joy")
    I have one already! Would you like to see it?
- SILVIO:
    ~ narrate()
    Somebody falls into step beside me. The spray has got at his greasepaint, and there are freckles coming through.
    ~ say("silvio", "tender")
    I had thirty years of things to say, and I find that with you I would rather be quiet. Wherever you like. For as long as you like.
    ~ narrate()
    We are quiet. It is the best conversation I have ever had.
- else:
    ~ narrate()
    Nobody follows, and I am grateful. For seven months I have been alone; this is the first time I have had my own company.
}
~ narrate()
Mother's watch says ten to seven. All the rest of the dial is mine.
~ needs(0, "finest_hour", 5)
~ needs(1, "troupe_spirit", 5)
* [Take the hat and the road]
    -> ending_on_the_road
* [Keep the shop, and keep them all]
    -> ending_winter_quarters
* [Go into partnership with Mr Tally]
    -> ending_junior_partner

=== ending_on_the_road ===
~ achieve("ring_mistress")
~ hero("joy")
I shall want the ropes replaced. And electric light.
~ say("odile", "joy")
Tyrant. It will suit you.
~ place("fairground")
~ play("circus_waltz")
~ layers("1")
{ owesYear:
    ~ narrate()
    They wait out my year, repainting everything twice. Mr Tally gives me a reference, and has to be lent a handkerchief.
}
~ narrate()
I give away two hundred and five clocks, one to a house. Lowtide has not agreed on the time since. The cuckoo comes with me, oiled.
We play Saltby, Marl and the capital. We play matinées, for the pleasure of it. Our audiences are awake, and much harder to please.
{ sweetheart:
- LUCAN:
    ~ say("lucan", "tender")
    Full house. I'm putting in the extra somersault. There is a girl watching, and this time I know which.
- SILVIO:
    ~ say("silvio", "tender")
    I sing second tonight. If I touch my collar on the high note, that part is for you. I expect to touch it throughout.
- else:
    ~ say("poppy", "joy")
    Full house, guv'nor. Bertie's come down on the train. Eat this, and go and be tall.
}
~ place("ring")
~ layers("1-1-0")
~ melody("fanfare")
~ narrate()
Each night, behind the curtain, I open the watch and read the back. Then I put on the hat and walk into the light as if it were my kitchen.
~ hero("joy")
Ladies and gentlemen! We are going to take an hour of your time. You will not be getting it back. You will not want to.
-> end_story

=== ending_winter_quarters ===
~ achieve("winter_quarters")
~ hero("tender")
I have only just painted the sign. But there is a yard behind the shop, and a field that nobody is using.
~ say("odile", "tender")
We are very noisy, and we never pay on time.
~ hero("sly")
So I have heard.
~ place("workshop")
~ play("workshop")
~ wake()
{ owesYear:
    ~ narrate()
    For a year I spend my mornings in the tower. When it is up, Mr Tally keeps turning up on Thursdays, and we keep laying him a place.
}
~ narrate()
They go out with the swallows and come back with the fogs. That first spring, the field comes up solid clover. The goats are beside themselves.
From November to March there is an acrobat in my airing cupboard and a seal in the bath. Odile minds the counter and terrifies people into buying barometers.
{ sweetheart:
- LUCAN:
    ~ say("lucan", "tender")
    I came in by the door. Did you notice? I wiped my feet. I am thinking of not going out with the swallows this year.
- SILVIO:
    ~ say("silvio", "tender")
    The cuckoo is a quarter-tone flat. I could work with it. It would take years, of course. I should have to stay.
- else:
    ~ say("poppy", "joy")
    Put that down, duck, it's on the table. Forty-three of us, counting Bertie. You're on the safe, we're out of chairs.
}
~ narrate()
I have pasted page ninety back into the book. Under her entry there was room for one line more.
"Examined after thirty years. Worth it."
At midnight, two hundred and six clocks strike twelve, more or less. I listen, as I always do. Then I go down to supper.
-> end_story

=== ending_junior_partner ===
~ achieve("partner")
~ hero("neutral")
Equal letters on the door. Windows that open. And we start with the ones marked “Waiting”.
~ say("tally", "joy")
I shall buy a second chair.
~ place("counting_house")
~ play("workshop")
~ layers("1")
~ narrate()
It is delicate work. You cannot hand someone back a year in a lump; they would only worry about it. We deliver in small amounts, by night.
You may have had some. The morning you woke early, and the house was still. The train that waited. The visit that was somehow long enough.
{ sweetheart:
- LUCAN:
    ~ say("lucan", "tender")
    Ten minutes for the widow on Chapel Street, top floor. I'll take it; I know the ledge. Keep five for us.
- SILVIO:
    ~ say("silvio", "tender")
    I have read out all the labels on the ninth floor. One says “Not telling her”. I should like to use it now, if you are free.
- else:
    ~ narrate()
    The circus sends postcards, with grease spots. Poppy writes that the sun is still coming up, and that I am to eat.
}
~ say("tally", "tender")
One item remains for today. The client is deceased, so it goes to the next of kin.
~ melody("music_box")
~ narrate()
It is no bigger than a thimble. I take it to the window and turn it over.
It is Sunday, and raining. A girl of nine moves up on the window seat to make room.
We have the whole afternoon, and we do nothing with it at all.
-> end_story
