=== the_last_night ===
~ place("theatre")
~ play("laurel")
-> chapter_intro ->
-> shop("start") ->
~ epigraph()
Every god is somebody's performance. = Kallias, notes to the company, the first night
~ narrate()
Three hundred nights the sea theatre of Thera has played "Olympia of the Harvest", and three hundred nights I have been Olympia.
Tonight is the last. The audience throws figs instead of flowers, which is the highest praise this town knows.
~ say("kallias", "joy")
Magnificent, {Gven}! The wheat speech! Two widows fainted and a fisherman proposed to the scenery.
~ hero("sly")
The scenery said yes, Kallias. They're very happy. I gave them my wreath as a wedding present.
~ say("milo", "surprised")
Then whose wreath is that on the prop table? It's real gold. And it's humming.
~ cutscene("curtain_call")
~ say("olympia", "joy")
Mine. I brought it for you. Don't curtsey, dear, you'll drop it, and it hates the floor.
~ narrate()
She is taller than the door and smells of warm bread and thunderstorms. Kallias sits down on a bucket and does not get up.
~ say("olympia", "tender")
I have watched you every night from the back row. You play me better than I play myself. I am taking a holiday.
~ hero("surprised")
A holiday. You're a goddess. Where does a goddess go on holiday?
~ say("olympia", "sly")
Somewhere nobody prays. A week, or a hundred years, whichever comes first. The temple is yours. So are the petitioners.
* [Take the wreath with a bow]
    ~ raise("comedy", 1)
    ~ hero("joy")
    Then the understudy goes on. Try not to clap from the back row, it puts me off.
    ~ say("olympia", "joy")
    I never clap. I make the harvest good. It is louder.
* [Ask what the job involves]
    ~ raise("talents", 1)
    ~ hero("neutral")
    I'll need the part in writing. Duties, hours, and what happens if I get a line wrong.
    ~ say("olympia", "sly")
    Milo will have it by morning. And if you get a line wrong, dear, the line changes. That is rather the point of being me.
-
~ narrate()
Then she is gone, and the wreath settles on my head like a cat that has decided where it lives.
-> the_temple

=== the_temple ===
~ place("temple")
~ say("milo", "neutral")
Item one, in her hand: "The oracle's mirror broke in the spring. Find the true shard before the pilgrims cut themselves on the others."
~ say("iris", "angry")
And who is this? Olympia's temple, Olympia's wreath, and somebody else's face under it.
~ say("milo", "surprised")
Iris! The messenger of the gods, {Gven}. She brings the news. She is also, I am told, the news.
~ say("iris", "sly")
I bring Olympia her letters. I have a letter for Olympia. Show me you can read a mirror, and perhaps I'll give it to you.
~ think()
"Five shards on the altar cloth. Only one of them shows what is true. Three tries, Milo says, before the mirror sulks for a year."
-> minigame(0, 3) ->
~ narrate()
The last shard stops ringing.
{ GameResult > 0:
    -> true_shard
}
-> mirror_sulks

=== true_shard ===
~ achieve("true_shard")
~ raise("talents", 1)
~ sawTheBay = true
~ melody("omen")
In the true shard the bay is calm, and then it is not. Something broad and patient lifts the water like a blanket.
~ say("iris", "surprised")
That's the harbour. The third night from now. She always said the mirror liked her best.
~ hero("tender")
Perhaps it just likes being asked properly.
-> the_orchard

=== mirror_sulks ===
~ raise("comedy", 1)
~ narrate()
The mirror shows Kallias in his bath, singing the wheat speech, badly. Then it goes dark for the rest of the year.
~ say("iris", "sly")
Well. That's true, at least. Olympia never saw anything that useful in it.
~ say("milo", "sad")
I'll sweep up the rest. Don't touch them, {Gven}, they bite.
-> the_orchard

=== the_orchard ===
~ place("orchard")
~ say("iris", "neutral")
The harvest festival is tonight. Every year Olympia shoots the golden apples off the sacred tree, and the year is as full as her quiver.
~ Gift = 1
~ Gift_0 = 1
~ Gift_1 = 2
~ say("dorian", "joy")
I'm Dorian. I row the fish in. Don't mind the crowd, they've only come to see if you miss.
~ hero("sly")
That's very comforting. Does anyone come to see if I hit?
~ say("dorian", "sly")
The apples do. They've been nervous all week.
~ think()
"The aim drifts from one apple to the next along the branches. Five arrows. Shoot when it rests on an apple."
-> minigame(1, 0) ->
~ narrate()
The crowd holds its breath, and then lets it out.
{ GameResult >= 5:
    ~ achieve("five_apples")
}
{ GameResult >= 3:
    -> full_quiver
}
-> short_harvest

=== full_quiver ===
~ raise("hero", 1)
~ irisConvinced = true
~ white_flash()
Golden apples drop into the wheat one after another, and the whole town shouts the harvest in.
~ say("iris", "joy")
All right. All right! You'll do. Here is her letter. I'm not reading it to you, I'm only the post.
-> the_letter

=== short_harvest ===
~ raise("tragedy", 1)
~ narrate()
Some apples fall, and some stay where they are, swinging, as if they had an opinion. The crowd cheers anyway.
~ say("dorian", "tender")
She always missed a couple too. My grandmother said it kept the tax men modest.
~ say("iris", "sly")
Here is her letter. Read it before you practise any more. For the apples' sake.
-> the_letter

=== the_letter ===
~ Allies = 1
~ Allies_2 = 1
{ irisConvinced:
    ~ Allies_0 = 1
- else:
    ~ Allies_0 = 2
}
~ hero("neutral")
"Dear understudy. On the third night something comes up out of the bay and asks for me. It always does. Be me. Love, O."
~ say("dorian", "surprised")
The third night. That's the night the boats don't go out. Nobody ever says why.
~ narrate()
The wreath hums on my head, very softly, like a cat that has heard a dog in the street.
-> end_chapter(1, 2) ->
-> the_thing_in_the_harbour
