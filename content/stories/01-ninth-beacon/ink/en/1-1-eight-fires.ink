=== eight_fires ===
~ place("beacon")
~ play("northern_air")
-> chapter_intro ->
-> shop("start") ->
~ epigraph()
Fire is a word that cannot be taken back. = Saying of the keepers
~ narrate()
There are nine beacons between Raven Sound and the hall of the Boars. My people have kept the ninth for six lives, and never lit it.
We keep the wood dry. We keep our eyes on the north. That is the whole of the work.
~ pan_to(1.2)
On the first night of the hard frost, a spark stood up on the edge of the world. Then a nearer one. I counted eight.
~ say("osk", "neutral")
You have stopped chewing, {Gven}. What do you see?
~ hero("surprised")
Fires, Grandfather. All of them.
~ say("osk", "sad")
Then the Ravens are coming. How many sails?
~ hero("neutral")
None. The moon is on the water from here to the Sound, and there are none.
~ pan_to(-1)
~ narrate()
The law does not speak of sails. It says: see fire, make fire. I took the torch from the wall.
~ shake()
The woodpile groaned, and a man fell out from behind it. He wore black feathers. There was an arrow in him, and it was one of ours.
~ itemCurrentNumberItem1 = "0-1-3"
~ itemCurrentNumberItem2 = "0-2"
~ itemCurrentNumberItem3 = "0-1"
~ itemCurrentNumberItem4 = "0-1-2"
~ itemCurrentNumberItem6 = "0-1"
~ say("eyvind", "sad")
Keeper. I have run past eight of you, and been late eight times. Do not light it.
* [Put my knife to his throat]
    ~ raise("valour", 1)
    ~ hero("angry")
    You have until this torch warms my hand, Raven.
    ~ say("eyvind", "sly")
    That is longer than the eighth gave me.
* [See to the wound first]
    ~ raise("raven", 1)
    ~ narrate()
    I opened his cloak. I could have counted his ribs through mittens. No one sends such a man ahead of an army.
    ~ say("eyvind", "surprised")
    You have warm hands, for a Boar.
-
~ say("eyvind", "neutral")
I am Eyvind. The herring did not come, and the barley rotted. We have eaten the dogs.
~ say("eyvind", "sad")
Some children crossed the ice to your first beacon. They were cold, and there was a great heap of dry wood. That is your war.
~ hero("neutral")
And no one is coming?
~ say("eyvind", "sad")
Everyone is coming. Eleven boats, under oars, close in by the cliffs. Old men, and women with infants. They are coming to beg.
~ say("eyvind", "angry")
Light that, and your kin will meet them on the beach in the dark, with axes. They will not learn what they have done until morning.
~ narrate()
He pulled a feather from his collar and held it out. A Raven who lies on the feather has no name afterwards, living or dead.
-> shop("feather") ->
~ itemCurrentNumberItem2 = "0-1-2"
~ narrate()
A keeper who holds back the fire is put off the cliff. If he lied, my people would die in their beds. The torch had begun to warm my hand.
* [Light the beacon]
    ~ raise("boar", 2)
    ~ hero("sad")
    I believe you. But I may not wager three hundred sleepers on what I believe.
    ~ say("eyvind", "sad")
    No. In your place I would not.
    ~ hero("angry")
    So I will light it, and then I will outrun it.
* [Hold back the torch]
    ~ heldTheTorch = true
    ~ raise("wisdom", 2)
    ~ achieve("steady_hand")
    ~ hero("neutral")
    I was set here to look. I have looked, and there is no enemy.
    ~ say("osk", "tender")
    Six lives we have waited for a keeper who could do that. Now give it to me.
    ~ hero("surprised")
    Grandfather!
    ~ say("osk", "neutral")
    Close in by the cliffs, he said. The moon sets in an hour. How will they pass the Teeth without a light?
-
~ cutscene("ninth_fire")
~ layers("1")
~ melody("horn")
~ narrate()
The wood had been drying for six lives. It went up with a shout. Far down the valley, a horn answered.
~ say("osk", "neutral")
Hear me, for my own grandmother told me this. The beacons were built before the feud. Ask yourself why a war signal needs a mooring ring.
~ say("osk", "sad")
Now take what you need from the chest, and run. I will feed the fire. I can see that much.
-> shop("armour") ->
~ narrate()
I put Eyvind's arm over my shoulders. He weighed no more than a wet sail.
~ say("osk", "neutral")
Wait. He will bleed on every stone between here and the hall. Take down the herbs for my mother's salve, the way the rhyme goes.
~ say("osk", "tender")
Chamomile to calm, sage to clean, rose to close, narcissus for sleep, and mint to wake him. Mix them out of turn and it curdles.
~ narrate()
The bunches hung under the rafters, where they had dried since harvest. I reached up.
-> flower_game ->
{ gam0Otvet == "1":
    ~ raise("wisdom", 1)
    ~ narrate()
    The salve smelled of high summer. Eyvind stopped shaking, and for the first mile he walked on his own feet.
- else:
    ~ say("osk", "sad")
    That smells like a byre. It will keep the frost out of the wound, if not the pain.
    ~ narrate()
    It did, more or less. Eyvind cursed it for the whole first mile, quietly and with great skill.
}
-> the_pine_pass

=== the_pine_pass ===
~ place("pine_pass")
~ narrate()
The short way to the hall is through the pines. We were halfway when the snow ahead of us stood up and had a spear.
~ say("brenna", "angry")
The fire is lit and the keeper is running from it. With a Raven. Tell me he is your prisoner.
~ narrate()
Brenna and I had shared a cradle and a first stolen ale. Since harvest she had led the spears, in her dead father's mail. It was too big.
~ hero("neutral")
There is no army, Brenna. There are hungry people in boats.
~ say("brenna", "sad")
They were hungry when they killed my father over a net. Stand away from him.
~ timed(1)
* [Knock the spear aside]
    ~ eyvindWalksFree = true
    ~ raise("valour", 2)
    ~ shake()
    ~ narrate()
    She has always dropped her left elbow. The spear went into a pine, and the pine emptied its snow on us both.
    ~ say("brenna", "sly")
    You swore you would never use that.
* [Let her bind him]
    ~ raise("wisdom", 1)
    ~ say("eyvind", "neutral")
    Tie me, spear-leader. I was going to fall down soon in any case.
    ~ narrate()
    She took his wrists, and stopped. The thong went round them three times.
* [Step in front of the point]
    ~ eyvindWalksFree = true
    ~ raise("glory", 2)
    ~ narrate()
    I walked forward until the iron touched my breastbone. Behind her, twenty spearmen saw it. It would be a song by spring.
    ~ say("brenna", "surprised")
    You fool. It is sharp. I sharpened it.
-
~ say("brenna", "angry")
It changes nothing. The elders have voted. We go down to the beach at moonset.
~ hero("angry")
Then I claim the keeper's word.
~ say("brenna", "surprised")
No one has claimed that in a hundred years. If the hall goes against you, it is the cliff.
~ hero("sly")
I have lived on it all my life. I have often wondered what is at the bottom.
-> end_chapter(1, 2) ->
-> keepers_word
