=== six_at_breakfast ===
~ place("bridge")
~ play("quiet_orbit")
-> chapter_intro ->
-> shop("start") ->
~ epigraph()
A quiet orbit is one that nobody has had to correct. = Halcyon relay station, standing orders, page one
~ narrate()
For eleven years the relay station Halcyon has gone round the gas giant Tesh without once being corrected.
It catches the colonies' letters, holds them for a day, and throws them on. Five people keep it doing that. I command them.
~ think()
"Marsh, engineer. Dr Noor. Reyes, who flies. Quill, who steers. Teo, who listens on the far arm. Five. I counted them into the airlock myself."
~ place("ring_corridor")
~ narrate()
This morning the mess hall smells of burnt toast and coffee, as it always does. There are six trays on the table.
~ say("marsh", "joy")
Morning, Commander. Juno's done the toast again, so we're all eating carbon. Sit down before Reyes takes yours.
~ say("juno", "tender")
Black, no sugar, and a spoon you won't use. I know, {Gven}. Eleven years.
~ narrate()
She is tall and silver-haired, and her uniform has no station patch on the shoulder. Everybody at the table is smiling at her.
I have never seen her before in my life.
~ say("reyes", "sly")
Commander's got her inspection face on. Somebody's bunk is untidy, and it isn't mine.
* [Ask the table who she is]
    ~ raise("authority", 1)
    ~ hero("angry")
    I'd like to know who signed this woman aboard. Now, please, and in writing.
    ~ say("noor", "surprised")
    Ines. That's Juno. She came up with the rest of us. She held your hand in the shuttle when the clamps stuck.
    ~ narrate()
    Nobody laughs. Noor takes her glasses off, which is what she does before she tells a patient something serious.
* [Drink the coffee and watch her]
    ~ raise("sensitivity", 1)
    ~ hero("neutral")
    Thank you. You're right about the spoon.
    ~ say("juno", "joy")
    I'm always right about the spoon.
    ~ narrate()
    The coffee is exactly as I like it, which almost nobody has ever managed. Her hands shake a little when she lets go of the cup.
-
~ say("juno", "sad")
It's all right. You'll remember. You always take the longest.
~ place("bridge")
~ narrate()
The duty board on the bridge keeps one badge for each of the crew, and it has never once been wrong.
Today it shows eight. Two are blank. One is mine. One says JUNO in the same square letters as the rest.
~ think()
"Only five of these belong to the crew I command. The board will take the roll call from me if I give it."
-> minigame(0, 2) ->
~ narrate()
The board hums, and thinks about it.
{ GameResult == 1:
    -> true_roll_call
}
-> board_takes_her

=== true_roll_call ===
~ achieve("true_roll")
~ raise("authority", 1)
~ melody("music_box")
Five green lights: Marsh, Noor, Reyes, Quill, Teo. The sixth badge goes dark, then lights again, stubbornly, by itself.
~ say("juno", "surprised")
You left your own off. Nobody ever leaves their own off.
~ hero("sly")
I command the five. I'm not one of them. That's in the orders too, page two.
~ say("juno", "tender")
Page two. Yes. You wrote page two.
-> beacon

=== board_takes_her ===
~ raise("echoes", 1)
~ narrate()
The board chimes and files six names. JUNO sits between Reyes and Quill as if it had always been there.
~ hero("sad")
And now the station agrees with everybody but me.
~ say("juno", "tender")
The station agrees with what it's told. So do people, mostly. Don't be hard on it.
~ narrate()
When she says it, I almost remember a shuttle, and a clamp that stuck, and somebody's cold hand in mine.
~ knowsJuno = true
-> beacon

=== beacon ===
~ say("marsh", "angry")
While we're all being haunted: the beacon's been blind since the night shift. Somebody swapped its lenses about.
~ say("juno", "neutral")
Quill's rhyme. Green to go, gold to come home, blue for the deep, and rose for the ones we keep.
~ say("marsh", "surprised")
That's... that is Quill's rhyme. How do you know Quill's rhyme? Quill's asleep.
~ think()
"Green, gold, blue, rose. Left to right, the way the ring is read."
-> minigame(1, 1) ->
~ narrate()
The lamp room goes quiet.
{ GameResult == 1:
    -> beacon_answers
}
-> beacon_dark

=== beacon_answers ===
~ achieve("beacon_lit")
~ beaconAnswered = true
~ white_flash()
Green, gold, blue, rose. The beacon throws its light at the ring of Tesh, as it has done every night for eleven years.
This time something throws it back. Three short, one long: our own call sign, from somewhere inside the ring.
~ say("reyes", "surprised")
That's us. That's Halcyon answering Halcyon. Commander, there's nothing out there but rock and ice.
~ say("juno", "sad")
There's a probe out there. There has been for eleven years. It's very tired.
-> power_dip

=== beacon_dark ===
~ raise("teamspirit", 1)
~ narrate()
The ring stays dark. Marsh swears at the lenses, gently, the way he swears at things he loves.
~ say("marsh", "neutral")
Nothing lost. I'll sit with it tonight and go through the rhyme again. Quill can help when Quill wakes.
~ say("reyes", "sly")
Or I take the shuttle out there and look with my eyes. Like our grandmothers did.
~ say("juno", "sad")
Not blind, Reyes. Not into the ring. You went once, and it took three of us to bring you home.
~ narrate()
Reyes laughs. Then he stops, because he doesn't remember going, and his hands do.
-> power_dip

=== power_dip ===
~ shake()
~ dim()
~ narrate()
Every light on the bridge sighs and dims. The relay has started to draw more than the station can give.
~ say("marsh", "angry")
It's listening too hard. Three breakers, Commander, the three we never touch: life, light and listen. The rest can sleep.
~ think()
"Seven switches on Marsh's panel. Three of them keep us alive. Marsh's handwriting is on all seven."
-> minigame(2, 1) ->
~ narrate()
The panel clicks, and the station holds its breath.
{ GameResult == 1:
    -> power_holds
}
-> power_fails

=== power_holds ===
~ powerHeld = true
~ raise("authority", 1)
The lights come back the colour of morning. Somewhere in the walls the relay settles, like a dog turning round twice before it lies down.
~ say("marsh", "joy")
That's my commander. Eleven years and you've never once touched the dock switch. Don't start now.
-> coolant

=== power_fails ===
~ raise("echoes", 1)
The panel sparks, and the bridge goes dark. For three long seconds there is only the sound of Tesh, which is no sound at all.
Then the emergency lamps come on, red, and Marsh is on his back under the console with a torch in his teeth.
~ say("juno", "tender")
It did this before. The first winter. You sat here in the dark and sang to the relay until it came back.
~ hero("surprised")
I don't sing.
~ say("juno", "sly")
You didn't then, either.
-> coolant

=== coolant ===
~ say("marsh", "neutral")
One more thing while the relay's awake. Its coolant has gone clear, and clear coolant boils. It wants to run purple.
Gold first, to wake the pump. Then red, then blue, till it turns. And nothing after, or it curdles.
~ think()
"Gold, red, blue. Three pours, one flask, and Marsh watching my hands."
-> minigame(6, 1) ->
~ narrate()
Marsh holds the flask up to the light.
{ GameResult == 1:
    -> coolant_runs
}
-> coolant_curdles

=== coolant_runs ===
~ raise("teamspirit", 1)
It runs purple, clean as a bruise. Marsh pours it into the relay's heart and pats the casing like a horse's neck.
~ say("marsh", "joy")
Your mother couldn't mix coolant either, you know. Must be from her you learned it.
~ hero("surprised")
You never met my mother.
~ say("marsh", "surprised")
No. No, I didn't. Now why would I say that?
-> juno_confesses

=== coolant_curdles ===
~ raise("echoes", 1)
It goes the colour of old tea and sets in the bottom of the flask. Marsh sniffs it and makes a face.
~ say("marsh", "neutral")
Never mind. There's a drum of the old stuff in the hold. It'll keep the relay quiet till morning.
~ say("juno", "sly")
You put the gold in last the first winter, too. Marsh made you drink it.
-> juno_confesses

=== juno_confesses ===
~ cutscene("roll_call")
~ say("juno", "neutral")
You want to know who I am. I'll tell you, and you won't believe me, and that's all right.
I'm not the sixth, {Gven}. I'm the first. I was here before any of you, and you're the one who came back.
* [Order her confined to quarters]
    ~ raise("authority", 1)
    ~ hero("angry")
    You'll say it again tomorrow, to Noor, in the medical bay. Until then you stay in your cabin.
    ~ say("juno", "sad")
    I haven't got a cabin. Look on the plans. But I'll go wherever you put me. I always did.
* [Ask her what she means]
    ~ raise("sensitivity", 1)
    ~ hero("tender")
    Came back from where?
    ~ say("juno", "tender")
    From the ring. Ask the garden. It remembers better than people do.
-
~ narrate()
That night I take the crew list out of the safe and read it by torchlight, twice. Five names, in my own hand.
At the bottom of the page, where the paper is worn thin, somebody has rubbed a sixth name out.
-> end_chapter(1, 2) ->
-> the_ring_of_tesh
