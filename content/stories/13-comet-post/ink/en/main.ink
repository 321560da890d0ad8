~ place("observatory")
~ play("comet")
-> chapter_intro ->
-> shop("start") ->
~ epigraph()
Seeing: fair. Wind: none. Is anybody ever going to read these? = Observing log, volume 31, in the margin
~ narrate()
The observatory closes at dawn. It has been sold to a man who wants the dome for a restaurant. I have eleven boxes left to pack.
Nothing was ever discovered here. The nearest we came was a comet, seventy years ago, and our assistant got its orbit wrong.
His name was Elian. He wrote in the margins of the logs: about the cold, and the mice, and whether Saturn minded being looked at.
One bad night, six years ago, I took a pencil and wrote “I am” under his question. After that it would have been rude to stop.
~ think()
"It did sometimes seem that his next note followed on. But that is how it is with anyone you read for long enough."
~ white_flash()
~ melody("music_box")
~ narrate()
Something rings a bicycle bell, forty feet up, in the slit of the dome.
~ say("wren", "neutral")
Comet Post. Letter for {Gven}, care of the margin. Sorry for the delay, it has been round the sun.
~ hero("surprised")
How did you get in?
~ say("wren", "sly")
At forty miles a second. Sign here.
-> shop("letter") ->
~ narrate()
I know the handwriting better than my own. The ink is still wet.
"Dear Pencil, For six years your answers have been turning up in my log overnight. I suspected the mice."
"I am told that the comet stops at both our stations tonight. I shall be the one looking foolish. Yours, in advance, E."
~ hero("surprised")
He could read them. Oh, no. I told him about the dentist.
~ say("wren", "neutral")
Ink goes forward, pencil goes back. It's lighter. Perihelion is in a quarter of an hour, and we stop for eleven minutes.
~ narrate()
A quarter of an hour. I look round at the boxes, and at the ladder.
* [Dig out volume 31]
    ~ raise("time", 1)
    ~ narrate()
    It falls open at our best night, the one about whether it is lonelier to be early or late. I have never looked beyond the last page he used.
    That page bears tonight's date, less seventy years. The rest are stuck together.
* [Look at the comet]
    ~ raise("space", 1)
    ~ zoom(0, -0.8, 1.4)
    ~ narrate()
    I have measured it for months, and never simply looked. There is a bench on it. There is a lamp, and a tub of geraniums.
    It occurs to me that I have not been farther than the bus stop since spring.
-
~ say("wren", "sly")
Going like that, are you? I only ask because I have an undeliverable parcel in your size.
-> shop("gown") ->
~ say("wren", "neutral")
And this fell off us in Leo. No use to the Post Office.
-> shop("pendant") ->
~ narrate()
The ladder has always had thirty rungs. Tonight it has thirty-one.
-> eleven_minutes

=== eleven_minutes ===
~ dissolve("star_platform")
~ look_around(1.3)
~ narrate()
The platform is made of old snow, and hums underfoot. Far below there are two observatories, one inside the other. One has a new roof.
~ cutscene("perihelion")
~ say("elian", "surprised")
Oh. You are not at all as I imagined. I am so glad; I imagined a sort of governess.
~ hero("joy")
You have ink on your ear.
~ say("elian", "joy")
I have prepared some remarks. They take fourteen minutes, so I shall leave out the part where I am calm. How is the tooth?
~ narrate()
We spend two whole minutes laughing. I have never been so extravagant.
~ say("elian", "neutral")
I send off the orbit tomorrow. You have never said a word about it, and you have views on everything. It's wrong, isn't it?
~ hero("sad")
You left out a planet. It isn't your fault. It hasn't been found yet.
~ say("elian", "sad")
And the old place?
~ hero("sad")
There is going to be a salad bar.
~ say("elian", "sad")
I don't know what that is, but I can tell from your face.
~ narrate()
We sit down on the bench. The sun comes round the end of the platform, as big as a house. Six minutes.
~ paid(2, 12, 1)
* [Ask him about his world]
    ~ raise("time", 1)
    ~ say("elian", "tender")
    The sky is so dark that Venus casts a shadow. The baker's boy brings the rolls up at five, and I eat mine on the roof, and tell you about it.
    ~ think()
    "I have been homesick for that roof for six years, and I have the key to it."
* [Tell him about mine]
    ~ raise("space", 1)
    ~ hero("tender")
    We have sent a camera to Saturn. There is a storm on top with six sides, and a moon where it rains.
    ~ say("elian", "surprised")
    Six sides! And people know this, and simply go to work?
* [Stop talking, and dance]
    ~ raise("time", 1)
    ~ raise("space", 1)
    ~ narrate()
    He knows only the waltz, and I don't know that. But we weigh about as much as two letters here, and each step lasts a bar and a half.
    Somewhere above the geraniums I kiss him. It is the first thing we have ever said at the same time.
    ~ say("elian", "tender")
    Seeing: excellent.
-
~ play("sunrise")
~ say("wren", "neutral")
Two minutes. I can take one item, in one direction. Letter, parcel or livestock.
~ hero("neutral")
Does a person count as livestock?
~ say("wren", "sly")
If labelled. No returns, and the next collection is in seventy years.
~ narrate()
In my pocket is the true orbit, with the missing planet in it. One sheet. It would make his name, and no one would ever sell that dome.
~ hero("sad")
Can't I just carry it?
~ say("wren", "sad")
One item, dear. Passengers arrive with empty pockets and no head for figures. I don't make the rules. Gravity does.
~ say("elian", "tender")
I have had six years of your advice, and it has always been good. Whatever you write on that label, I shall think so still.
~ narrate()
She holds out the label. I have, of course, a pencil.
~ needs(0, "time", 1)
~ needs(1, "space", 1)
* [Post myself to his year]
    -> to_his_year
* [Post him to mine]
    -> to_my_year
* [Post the orbit]
    -> the_orbit

=== to_his_year ===
~ achieve("by_hand")
~ narrate()
I tie it to my own buttonhole. Wren stamps me on the forehead, not unkindly.
~ white_flash()
~ place("observatory")
The brass is bright, the mice are young, and it is unbelievably cold. I cannot remember a single figure of the orbit.
~ say("elian", "tender")
We shall be wrong, then. Quite obscure.
~ hero("tender")
Completely. I have read the file. When do the rolls come?
~ narrate()
He never writes in the margin again; he has only to turn his head. One morning I spill honey on volume 31, and the last pages stick together.
I leave them so. She will have enough to pack.
-> end_story

=== to_my_year ===
~ achieve("by_hand")
~ hero("tender")
You ought to see Saturn. Hold still.
~ narrate()
I tie it to his waistcoat, and add “Fragile”.
~ white_flash()
~ place("observatory")
The file always did say that the assistant left without notice. He stands among my boxes, looking at a picture on my telephone, and tears run down.
~ say("elian", "tender")
It doesn't mind at all, does it? It was hoping we would come closer.
~ narrate()
At dawn I lock the door and drop the key through the slot. There is a telescope in the desert that wants two night assistants.
On the bus he borrows my pencil, writes something on the edge of the ticket, and passes it across. It takes no time at all to arrive.
-> end_story

=== the_orbit ===
~ achieve("true_orbit")
~ narrate()
I fold the sheet in three. He watches me address it, and nods, and takes off his spectacles to clean them for the rest of our time.
~ say("elian", "sad")
It is the right answer. I did so hope you would make a mistake.
~ white_flash()
~ place("observatory")
~ narrate()
There are no boxes. There is a school party due at nine, and a bust in the hall with ink on its ear. The sculptor was given instructions.
He found the planet within the year. Everyone wanted it named for a god. It is the only one in the sky called Pencil.
And the shelf does not end at volume 31. It runs on round the wall, fifty-two more years of it, with very wide margins.
"Seeing: fair. Wind: none. Are you still there?"
I shall read one a night, and no skipping. I sharpen my pencil.
-> end_story
