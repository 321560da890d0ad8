=== ticket_after_midnight ===
~ place("workshop")
~ play("workshop")
-> chapter_intro ->
-> shop("start") ->
~ epigraph()
Lost time is never found. Ask instead who picked it up. = Sign over a circus ticket booth
~ narrate()
There are two hundred and six clocks in my mother's shop, and they have never agreed on anything.
She said that was how you knew they were honest. She died in March, at fifty-four, of nothing the doctor could find.
It is October now, and the new signboard has been lying on the bench for a week. All it lacks is my name.
-> ask_name(0) ->
~ hero("neutral")
{Gven}. Clocks mended, watches reasoned with. There. Now it is true.
~ narrate()
Midnight comes in the usual way: the cuckoo first, the ship's clock last, and four minutes of argument in between.
~ melody("thirteen_chimes")
~ shake()
Then all two hundred and six draw breath, and strike once more. Together.
~ hero("surprised")
Thirteen. Now that is a new way to be wrong.
~ wake()
~ narrate()
On the bench, my mother's brass bird lifts its head. It has not moved in my lifetime. I have had it apart twice: there is no spring in it.
It looks at the window. A moment later, somebody knocks there.
~ think()
"The workshop is upstairs."
~ say("lucan", "sly")
Good evening! Might I come in? Your window ledge is narrower than it looks from the weathercock.
~ hint()
Your answers shape the heroine. What she becomes will open some doors later on, and close others.
~ narrate()
He is hanging upside down in the rain, and appears to be comfortable.
~ notebook1 = "0-1-"
~ notebook2 = "0-"
~ openingDescriptionInGlossary1 = 1
~ openingDescriptionInGlossary2 = 1
~ notebookNews = 1
~ extras_now()
* [Point to the opening hours]
    ~ raise("clown", 1)
    ~ hero("sly")
    Customers use the door, burglars use the cellar. The window is for pigeons.
    ~ say("lucan", "joy")
    Coo.
    ~ narrate()
    I let him in. It is a very good coo.
* [Take a good look at him first]
    ~ raise("mime", 1)
    ~ narrate()
    Chalk on his palms. A costume thirty years out of fashion, and new. One sleeve scorched, and still smelling of smoke.
    ~ say("lucan", "surprised")
    People generally scream. I had allowed time for it.
    ~ narrate()
    I lift the latch.
-
~ narrate()
He crosses the room by way of a chair, a shelf and the top of the safe, without once touching the floor.
~ say("lucan", "joy")
Lucan, of Madame Odile's Circus. I fly. I have been sent for Hester, the clockmaker: tell her it has started to limp.
~ hero("sad")
You are seven months late.
~ say("lucan", "sad")
Ah.
She had a pencil in her hair, and she called me an idiot. It feels like last year. For me it very nearly was.
~ hero("neutral")
That does sound like her. What has started to limp?
~ say("lucan", "neutral")
The best clock she ever made. If it stops, forty-one people will have a very short evening.
~ hero("angry")
I know every clock she made. They are all in the order book.
~ say("lucan", "sly")
And no page has ever been cut out of it?
~ think()
"Page ninety. She told me it was mice."
~ layers("1")
~ narrate()
He lays a slip of pasteboard on the bench. It gives enough light to read it by.
-> shop("ticket") ->
~ narrate()
"Admit one. Doors open at thirteen o'clock."
~ say("lucan", "tender")
It was meant for her. I think she would want it used. Wear something you don't mind being rained on, or stared at.
-> shop("rain") ->
{ not wearing("raincoat"):
    ~ say("lucan", "surprised")
    I see we have chosen to be stared at. I shall begin at once.
- else:
    ~ say("lucan", "joy")
    Very sensible. You look like someone who is about to save a ship.
}
~ narrate()
The pendulum of the long-case clock does for a mirror. My hair has had a long day too.
-> shop("hair") ->
~ narrate()
I pack the small screwdrivers, the good oil and the large hammer. Mother always took the hammer. She said it helped clocks to concentrate.
~ say("lucan", "sly")
Now then. There are the stairs, and there is my way.
* [Go by the roofs]
    ~ raise("finest_hour", 1)
    ~ hero("sly")
    If I fall, the hammer is for you.
    -> interlude("rooftops", 3, "fairground") ->
    ~ narrate()
    Eleven roofs, one washing line and the fishmonger's awning. I had not known that I was the sort of person who whoops.
* [Take the stairs, and lend him a scarf]
    ~ raise("troupe_spirit", 1)
    ~ hero("tender")
    The stairs. And put this on, you are blue.
    ~ place("fairground")
    ~ narrate()
    I walk down Harbour Street, and he keeps pace along the gutters. Every so often he touches the scarf, to see if it is still there.
-
-> fairground_at_thirteen

=== fairground_at_thirteen ===
~ play("circus_waltz")
~ look_around(1.4)
~ narrate()
At sunset, the field behind the harbour held two goats and a rotten dinghy. Nothing has ever grown on it. Nobody in Lowtide will say why.
~ cutscene("arrival")
~ layers("1")
The rain stops at the gate, like a dog told to wait.
Half the town is here, in nightshirts. The harbour master drifts by with a toffee apple and his eyes shut.
~ say("lucan", "neutral")
Don't wake them. They think they are dreaming us. It saves a fortune on posters.
~ say("poppy", "angry")
Lucan! I sent you for a clockmaker, and you've brought me half of one. Look at those wrists.
~ narrate()
The clown puts down what she is carrying, which is a pony.
~ say("lucan", "sad")
It's the daughter, Poppy. Hester died in March.
~ say("poppy", "sad")
Oh, duck. Oh, my poor duck. Already?
~ think()
"Already. People say so young, or so sudden. Nobody says already."
~ say("poppy", "neutral")
Here. Eel pie. It doesn't help, but you can't cry and chew.
* [Try to prove her wrong]
    ~ raise("clown", 1)
    ~ hero("joy")
    I have had seven months of practice. I can also do it while sweeping.
    ~ say("poppy", "joy")
    Ha! Sad and showing off. That's the whole trade, that is.
* [Eat, and watch her face]
    ~ raise("mime", 1)
    ~ narrate()
    Under the painted grin her real mouth is counting. She gets to twenty and looks away.
    ~ say("poppy", "sad")
    Got her stare, too. Eat your crust.
-
~ peek(-1.2)
~ narrate()
By the ticket booth, a man with a white face is holding an umbrella that is not there.
He shakes it, furls it, and hangs it on a hook that is not there either. Then he offers me a small printed card.
~ say("silvio", "neutral")
"Silvio. Please do not speak up. I am silent, not deaf."
~ narrate()
The next card he writes by hand, and it takes him a while.
~ say("silvio", "sad")
"She was kind to me on the worst night of my life. I am sorry I cannot say it aloud."
~ hero("tender")
It comes across.
~ narrate()
Behind him, the troupe is lighting paper lanterns, one for every person who will be in the ring tonight. He holds out the taper.
~ extras_now()
~ paid(0, 8, 1)
* [Light a lantern for Mother]
    ~ raise("troupe_spirit", 1)
    ~ cutscene("lantern_night")
    ~ narrate()
    Mine goes up crooked, then finds the others. All over the field, people in spangles take off their hats.
    Six came to her funeral. I had thought that was everyone she knew.
    ~ say("silvio", "tender")
    "We light one for her every night. Now she has two."
* [Ask to see the clock]
    ~ hero("neutral")
    Another time. I think better with a screwdriver in my hand.
    ~ narrate()
    He nods, opens a door in the empty air, and stands aside. I catch myself stepping over the sill.
-
~ say("poppy", "sly")
~ notice("Two tokens for Madame Minute: she is in the menu.")
~ Prediction = 2
Here, before Madame starts. Two brass tokens for Madame Minute, by the gate. Your mother built her. She tells fortunes, and they keep.
-> the_limping_clock

=== the_limping_clock ===
~ place("ring")
~ play("tightrope")
~ narrate()
I hear it before I see it: a long beat and a short one, like a man on a stair with a trunk.
The clock hangs over the artistes' entrance. It has thirteen hours on its dial, and under the six, a tiny engraved bird. Her mark.
~ say("odile", "neutral")
So you are Hester's girl. I am Odile. Before you look at my clock, look up.
~ layers("0-0-1")
~ zoom(0.8, -1.5, 1.3)
~ narrate()
Twenty feet above the straw hangs a paraffin lamp, on its side. Nothing is holding it. The flame leans out of the glass, perfectly still.
~ say("odile", "sad")
It fell during a midnight rehearsal, thirty years ago. A dry summer, waxed canvas, the doors laced shut against the wind.
~ say("odile", "neutral")
Your mother was here to mend the calliope. She had a theory about clocks, and I knew a gentleman who lends time.
I borrowed an hour, and she built somewhere to keep it. We have lived in it ever since. Each night, just before one, we put back the hands.
~ hero("surprised")
You have had thirty years, and nobody has fetched a ladder?
~ say("odile", "angry")
A borrowed hour must be returned as it was found. We may live in it, mademoiselle. We may not change a thing.
~ hero("neutral")
And how long is thirty years, at an hour a night?
~ say("odile", "neutral")
Fifteen months, all of them the same August. Half the company has had one cold the entire time.
~ hero("neutral")
I shall need to get inside it. Does anyone have a ladder for that, at least?
~ narrate()
Poppy takes me by the belt and posts me through a hatch behind the dial.
~ blackout()
It is warm in here, and it smells of her. I had not been ready for that. Clove oil and peppermints.
She made it out of whatever was to hand. The great wheel is off a bicycle. The pendulum is a juggler's club. The pallets are two of somebody's earrings.
There are sums in pencil all over the back plate, in a rounder hand than I knew. One is crossed out, with “IDIOT” beside it.
~ think()
"She was the age that I am now. She made mistakes. She never let on."
~ say("lucan", "neutral")
Is it bad? You have gone very quiet. Your boots look upset.
~ hero("sad")
It's dusty. It gets in the eyes.
~ narrate()
A hand in a white glove comes through the hatch and offers me a handkerchief. This one is really there.
I go over every pivot. I try every tooth with my thumbnail. I even show it the hammer.
Last of all I put my ear to the barrel. It is the loveliest movement I have ever heard, and it is starving.
~ blackout()
~ hero("neutral")
Nothing is broken. It has run down. Where is the keyhole?
~ say("odile", "sly")
There is none. I shall explain tomorrow, when you have been paid and it is too late to refuse.
~ grant_emeralds(20, "ODILESADVANCE")
~ notice("Odile pays in emeralds.")
~ narrate()
She unpicks twenty green stones from her own cuff and pours them into my hand. They are not paste.
~ melody("omen")
~ play("collector")
The band stops. Not raggedly, as bands do, but all at once, like a watch.
~ say("tally", "neutral")
Madame. Ladies and gentlemen. Pony. Forgive me for calling at this hour, but it is mine.
~ say("odile", "angry")
Mr Tally. You are early.
~ say("tally", "sly")
I am never early; it is a form of waste. I merely bring the reminder. The loan falls due on the third night, counting this one.
~ hero("angry")
And who are you, to own an hour?
~ say("tally", "neutral")
I gather what people drop. Waiting rooms. Sermons. Quarrels rehearsed in the bath. You let fall most of April, if I may say so.
~ narrate()
He draws out a silver watch, consults it gravely, and waits for me to be frightened.
* [Ask for April back]
    ~ raise("clown", 1)
    ~ hero("sly")
    Keep it. It rained. But I'll want a receipt.
    ~ narrate()
    Something happens at the corner of his mouth. He has it stopped at once.
* [Listen to his watch]
    ~ raise("mime", 1)
    ~ sawStoppedWatch = true
    ~ notice("This may prove useful.")
    ~ narrate()
    I can hear a watch through a coat, across a street. From his I hear nothing at all.
-
~ hero("neutral")
What happens when they give it back?
~ say("tally", "neutral")
Why, nothing. It will be one o'clock, and things will carry on from where they were.
~ narrate()
Nobody looks up. Forty-one people are being very careful not to.
~ say("odile", "sad")
You may keep the stones and go home, child. I would.
~ extras_now()
* [“I have never lost a clock yet.”]
    ~ raise("finest_hour", 1)
    ~ hero("angry")
    It will keep time for three nights, and by then I shall have thought of something. Put that in your book, Mr Tally.
    ~ narrate()
    It comes out much louder than I meant. The tent is built for that.
* [“I have eaten your pie. I'm staying.”]
    ~ raise("troupe_spirit", 1)
    ~ hero("tender")
    Mother guaranteed her work for life. She didn't say whose.
    ~ narrate()
    Somewhere behind me, Poppy blows her nose like a tugboat.
-
~ say("tally", "sly")
How like her. She stood on that very spot, you know, when she signed.
~ hero("surprised")
Signed what? It was Madame's loan.
~ say("tally", "surprised")
Oh dear. Has nobody told you?
~ narrate()
He bows and is gone. I turn to Odile, but she has just remembered something urgent about the horses.
Overhead, the lamp slips by the breadth of a finger.
-> end_chapter(1, 2) ->
-> greasepaint_and_silence
