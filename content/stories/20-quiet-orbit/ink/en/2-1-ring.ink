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
-> fire

=== garden_keeps_it ===
~ raise("echoes", 1)
I find mint, and tomatoes, and nothing else. When I straighten up, Juno is at the end of the trough with a watering can.
~ say("juno", "tender")
You never could find things in here. You used to send me.
~ hero("sad")
Then help me now. What am I looking for?
~ say("juno", "neutral")
Not what. Where. Out there, in the ring, where Reyes went the first time.
-> fire

=== fire ===
~ shake()
~ red_flash()
~ narrate()
Something pops above us, and the smell of rain turns into the smell of smoke. The grow-lamp gallery is burning.
~ say("noor", "angry")
The vents are feeding it! Shut them from one end to the other, Ines, or you'll only push the fire along.
~ think()
"Four vents. End to end, and don't skip one."
-> minigame(9, 1) ->
~ narrate()
The sprinklers cough, and then there is only steam.
{ GameResult == 1:
    -> fire_out
}
-> fire_spreads

=== fire_out ===
~ raise("authority", 1)
The fire chokes on its own smoke and dies. Noor has a burn across the back of her hand and is pretending she hasn't.
-> salve

=== fire_spreads ===
~ raise("teamspirit", 1)
The fire jumps from vent to vent until Reyes comes through the hatch with the extinguisher and puts it out the hard way. Half the tomatoes are gone.
Noor has a burn across the back of her hand and is pretending she hasn't.
-> salve

=== salve ===
~ say("noor", "neutral")
It's nothing. Two leaves of aloe and the catalyst, then the binder, and stir till it goes gold. You do it. My hand won't.
~ think()
"Two aloe, the catalyst, the binder. Not the lavender and the ice: that makes the sleeping draught."
-> minigame(7, 1) ->
~ narrate()
The synthesiser chimes.
{ GameResult:
- 1:
    -> salve_made
- 2:
    -> sleeping_draught
}
-> brew_ruined

=== salve_made ===
~ raise("sensitivity", 1)
It comes out gold and smells of cut grass. Noor spreads it on her hand without a word, which from Noor is a speech.
-> duct

=== sleeping_draught ===
~ raise("echoes", 1)
It comes out violet. Noor looks at it and laughs for the first time today.
~ say("noor", "joy")
That's the sleeping draught, Commander. Keep it. Somebody on this station will need it before the week is out.
-> duct

=== brew_ruined ===
It comes out grey and smells of the inside of a boot. Noor wraps her hand in a wet cloth instead.
~ say("noor", "sly")
There's a reason I don't let you near my kitchen either.
-> duct

=== duct ===
~ place("ring_corridor")
~ say("reyes", "angry")
Bad news from the dock. The shuttle's clamps are frozen, and the only way to them is the service duct.
It's a crawl, and it gets cold in there fast. Fifteen seconds, then out. Bring me a fuse if you see one, a cell, a valve. Not scrap.
~ think()
"Fifteen seconds, four things, and only two hands."
-> minigame(8, 1) ->
~ narrate()
I come out of the duct backwards, with frost in my eyebrows.
{ GameResult >= 6:
    -> clamps_free
}
-> clamps_stiff

=== clamps_free ===
~ raise("teamspirit", 1)
{ TunnelFuse == 1:
    Reyes takes the fuse from my glove like a sweet from a child.
}
The clamps let go with a bang that we feel through our boots. The shuttle is ours.
~ say("reyes", "joy")
Now that's a commander. Never sends anyone where she wouldn't crawl herself.
-> shuttle

=== clamps_stiff ===
~ raise("echoes", 1)
What I bring out isn't enough. Reyes works the clamps by hand for an hour, swearing in three languages, and we leave late.
~ say("juno", "tender")
You came out of that duct once before, with nothing in your hands but me.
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
-> hatch

=== probe_lost ===
~ narrate()
The shape is gone before I can hold it. Reyes turns us for home, and the ring closes behind us like water.
~ say("juno", "sad")
It doesn't matter. I remember for it. I always have.
There was a station before this one, {Gven}. It was lost in the first winter, and you came back. I was the one who brought you.
-> hatch

=== hatch ===
~ place("ring_corridor")
~ shake()
~ red_flash()
~ narrate()
We are halfway home along the ring corridor when the dome's seal tears behind us. The air starts to leave in a long, polite sigh.
~ say("marsh", "angry")
The hatch won't hold on its own! Pile something on it: the crate first, then the brace on the crate. Thirty seconds, Commander!
~ think()
"The crate, the brace, the locker. Anything else is just something heavy."
-> minigame(10, 1) ->
~ narrate()
The sigh stops.
{ GameResult == 3:
    -> hatch_holds
}
{ GameResult > 0:
    -> hatch_leaks
}
-> hatch_gives

=== hatch_holds ===
~ raise("authority", 1)
Crate, brace and locker hold the hatch like a held breath. Marsh welds the seam while the rest of us sit on the floor and laugh at nothing.
-> choose_roll

=== hatch_leaks ===
The hatch holds, mostly. It whistles all night on one thin high note, and Marsh sits up beside it with a sealant gun and a flask of tea.
-> choose_roll

=== hatch_gives ===
~ raise("echoes", 1)
Nothing I pile up is enough. The station's own doors slam shut three frames down, and we lose the dome. It can be rebuilt. The station has been, before.
~ say("juno", "sad")
That's how it went the first winter, too. Only then nobody reached the doors in time.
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
