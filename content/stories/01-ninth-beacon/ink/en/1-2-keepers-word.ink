=== keepers_word ===
~ place("pine_pass")
~ play("northern_air")
-> chapter_intro ->
~ narrate()
At the door of the hall Brenna caught my sleeve. She did not look at me. She had taken out her own comb.
~ say("brenna", "neutral")
I am against you. But you will not go before them looking like a gull's nest.
-> shop("hair") ->
~ say("brenna", "sad")
And there are my mother's beads, if you want them. The old men listen better to amber.
-> shop("jewellery") ->
~ narrate()
She looked me over as she would a shield, and put her shoulder to the door.
~ place("long_hall")
~ play("collector")
~ look_around(1.3)
Three hundred Boars were in the hall, and the sound of whetstones was like rain. Behind them the barley was stacked to the rafters.
~ say("brenna", "neutral")
The keeper claims her word. She may speak until one log burns. No one may strike her, and no one may leave.
~ narrate()
The eldest chose the log. He chose birch, dry, and thin as my wrist.
~ paid(0, 10, 1)
* [Give the hearth-boy my ring to change it]
    ~ raise("wisdom", 1)
    ~ raise("raven", 1)
    ~ narrate()
    The boy stumbled, as boys do. What he picked up and laid on the fire was oak, and had been out in the snow.
    So I had time to ask Eyvind the names of those in the first boat, and he had time to say them. Four of them were our names too.
* [Speak quickly]
    ~ raise("boar", 1)
    ~ hero("sly")
    Good. I am used to talking to the wind, and it does not wait either.
-
~ narrate()
I told them of the herring, the children and the boats. The bark curled and was gone.
{ heldTheTorch:
    ~ say("brenna", "angry")
    They say you would not light it. That a blind man had to do your duty.
    ~ hero("neutral")
    He lit it so that they would not drown. You may as well know what you are answering.
- else:
    ~ say("brenna", "angry")
    You lit it yourself. If you trust him, why did you call us out?
    ~ hero("neutral")
    Because the choice is too heavy for one. I woke you so that you could make it with your eyes open.
}
{ eyvindWalksFree:
    ~ narrate()
    Eyvind walked to the hearth on his own feet, and let his cloak fall. The whetstones stopped, one after another.
- else:
    ~ narrate()
    Eyvind lifted his bound hands, and the thong slid down to his elbows. The whetstones stopped, one after another.
}
~ say("eyvind", "neutral")
I am the strongest we have. That is why they sent me.
~ say("brenna", "sad")
And when they are fed, and strong again? Who pays for my father?
~ narrate()
The hall growled. The log had broken in the middle. There was time for one thing more.
~ needs(0, "wisdom", 2)
~ needs(1, "valour", 2)
* [Tell what the beacons first meant]
    ~ raise("wisdom", 1)
    ~ hero("neutral")
    There is a mooring ring under every beacon. Ours bears a boar. And beside the boar, cut by the same hand, a raven.
    ~ hero("tender")
    Who builds a landing for his enemy? The fire never meant “they are coming”. It meant “come, we need you”.
    ~ narrate()
    The eldest had begun to move his lips. It was a cradle song, about nine lamps and a brother. We all knew it. None of us had ever listened.
    -> one_table
* [Challenge Brenna]
    ~ raise("glory", 2)
    ~ hero("angry")
    I will pay for him. Here, now. If you need blood, Brenna, take it from someone who has had her supper.
    ~ red_flash()
    ~ narrate()
    She came over the hearth like a falling tree. I took the first blow on the arm. I did not lift my axe for the second.
    ~ say("brenna", "sad")
    Fight, curse you. It doesn't help. I thought that it would help.
    ~ narrate()
    She sat down on the floor in her father's mail and wept, as she had not at the barrow. No one had the stomach for the beach after that.
    -> one_table
* [Shame the elders, and stand surety]
    ~ raise("raven", 1)
    ~ raise("glory", 1)
    ~ hero("angry")
    Go, then. And choose a poet, for someone must find a rhyme for “infant”. Or sell them barley, and hold me to the price.
    -> the_pledge

=== one_table ===
~ achieve("shared_winter")
~ play("northern_air")
~ narrate()
The log fell in. Brenna wiped her face, and looked for a long time at the barley.
~ say("brenna", "angry")
We go down to the beach, as was voted. Nobody voted on what we carry. Bring blankets.
~ place("beacon")
~ layers("1")
~ narrate()
They came in past the Teeth one by one, steering by our fire. When they saw three hundred of us on the shingle, they stopped rowing.
Then Brenna walked into the sea up to her chest, took the first boat by the nose, and brought it to the ring.
~ cutscene("truce")
~ place("long_hall")
It was a thin winter, and a loud one. There were nine fights and four weddings. The barley lasted until the day before the herring came.
~ say("eyvind", "tender")
They say a keeper needs someone to carry wood. I know the way. I have been past every beacon on this coast.
~ hero("joy")
And late to all but one.
~ say("osk", "joy")
Stack it loosely, boy. We shall be lighting it every year.
~ narrate()
And so we do. If you see nine fires on the first night of frost, do not be afraid. Bring a spoon.
-> end_story

=== the_pledge ===
~ achieve("envoy")
~ play("northern_air")
~ narrate()
The log fell in. The old men put their heads together. Mercy they distrusted, but a bargain they understood.
~ say("brenna", "neutral")
Forty sacks, and no Raven sets foot above the tide line. You go with them. If they raid us, it is your name we curse.
~ hero("neutral")
For how long?
~ say("brenna", "sad")
Until I can look at one of them. Do not ask me when.
~ place("beacon")
~ layers("1")
~ narrate()
We loaded the boats between two rows of spears. No one was thanked, and no one was killed. I have since learned that most peace is like that.
~ say("osk", "tender")
Their end has a keeper's hut too. It will want sweeping. Light a small one now and then; I can see that much.
~ say("eyvind", "tender")
It is a poor country, keeper. But every child in it will know who you are.
~ dissolve("pine_pass")
~ narrate()
I kept the first beacon for three winters. In the fourth, a spark stood up in the south, and then a nearer one. I counted eight.
There were no sails. There was one woman on skis, in mail that fitted her now, and she was carrying a comb.
-> end_story
