=== the_ring_of_tesh ===
~ place("garden")
~ play("quiet_orbit")
-> chapter_intro ->
~ narrate()
The garden deck is the only warm place on Halcyon. Noor grows tomatoes here, and mint, and something she won't name that smells of rain.
~ say("noor", "neutral")
You asked the garden, so I asked it for you. It has been growing things I never planted. Look along the troughs.
~ think()
"Four things in here belong to nobody on my list. The garden is long, and I'll have to walk it."
-> minigame(3, 2) ->
~ narrate()
Noor writes it all down, as she writes down everything.
{ GameResult == 1:
    -> four_traces
}
-> garden_keeps_it

=== four_traces ===
~ raise("sensitivity", 1)
~ knowsJuno = true
A child's glove, small enough for Quill at six. A seed packet from a colony that was closed before I was born. A cup with my name on it, in her hand. A shuttle clamp.
~ say("noor", "sad")
The clamp's from Halcyon's first shuttle. It was scrapped. I signed the papers. Ines, it was scrapped eleven years ago.
~ hero("tender")
Then somebody carried it home.
-> shuttle

=== garden_keeps_it ===
~ raise("echoes", 1)
I find mint, and tomatoes, and nothing else. When I straighten up, Juno is at the end of the trough with a watering can.
~ say("juno", "tender")
You never could find things in here. You used to send me.
~ hero("sad")
Then help me now. What am I looking for?
~ say("juno", "neutral")
Not what. Where. Out there, in the ring, where Reyes went the first time.
-> shuttle

=== shuttle ===
~ place("dome")
~ say("reyes", "sly")
Right. If we're going into the ring, we're going properly. Dome controls, Commander: you call the rocks, I'll fly between them.
Half of what's out there isn't rock at all. It's ice, and the sensors see it twice. Watch for the ones that shiver.
~ think()
"Solid rock holds a tether. Ice ghosts don't. Five good ones, and Reyes can take us through."
-> minigame(4, 1) ->
~ narrate()
The shuttle hangs in the ring, very small.
{ GameResult == 1:
    -> safe_passage
}
-> scraped_hull

=== safe_passage ===
~ raise("teamspirit", 1)
Five tethers bite. Reyes walks the shuttle through the ring on them, hand over hand, whistling, which he only does when he is frightened.
~ say("reyes", "joy")
Textbook. Somebody write that in the log, with my name spelt right.
-> the_probe

=== scraped_hull ===
~ raise("echoes", 1)
~ shake()
The tether finds ice, and the ice finds nothing. The shuttle spins once, and the hull sings where the ring scrapes it.
~ say("reyes", "angry")
Holding. Holding! We're not going home without it now, not after that.
~ say("juno", "tender")
You said that the first time, too.
-> the_probe

=== the_probe ===
~ say("juno", "neutral")
There. Watch the dark, {Gven}. It will show you its shape once, and then you'll have to find it in the rocks.
~ think()
"A probe, broken into pieces, lying among stones. Five of them are hers."
-> minigame(5, 1) ->
~ narrate()
Reyes holds the shuttle still, and nobody speaks.
{ GameResult == 1:
    -> probe_found
}
-> probe_lost

=== probe_found ===
~ achieve("probe_found")
~ cutscene("the_ring")
We bring the pieces in one by one. When they are laid out on the dome's floor, they spell a name on the hull: HALCYON II.
~ say("noor", "surprised")
There was never a Halcyon Two. There was only ever us.
~ say("juno", "tender")
There was a probe that watched the station, and kept a copy of everybody in case the station was lost. It was. Once. In the first winter.
The station was rebuilt. Its crew came back from the copy. Everyone but the one who kept the copy. That was me.
-> choose_roll

=== probe_lost ===
~ narrate()
The shape is gone before I can hold it. Reyes turns us for home, and the ring closes behind us like water.
~ say("juno", "sad")
It doesn't matter. I remember for it. I always have.
There was a station before this one, {Gven}. It was lost in the first winter, and you came back. I was the one who brought you.
-> choose_roll

=== choose_roll ===
~ place("bridge")
~ say("marsh", "sad")
So what do we put on the board, Commander? Five or six?
* [Six. Put her on the roll]
    ~ raise("teamspirit", 1)
    ~ hero("tender")
    Six. She kept us for eleven years. The least we can do is keep her name.
    ~ say("juno", "joy")
    Between Reyes and Quill. I always liked it there.
    ~ narrate()
    The board takes the sixth name without a murmur. In the morning there are six trays, and the toast is burnt, and nobody minds.
* [Five. Let her rest]
    ~ raise("authority", 1)
    ~ hero("sad")
    Five. You've kept watch long enough, Juno. Let the station keep itself now.
    ~ say("juno", "tender")
    That's page two, Commander. I wondered if you'd remember it.
    ~ narrate()
    In the morning there are five trays. Mine has a spoon I won't use, laid beside the cup exactly right.
-
~ narrate()
Halcyon goes on round Tesh, catching letters, holding them for a day and throwing them on. Nobody has had to correct its orbit.
-> end_story
