=== library_at_ashcombe_hall ===
~ place("library")
~ play("minuet")
-> chapter_intro ->
~ narrate()
Lord Ashcombe's invitation came on Tuesday: a small party at the Hall, to look at his library. Aunt Honoria accepted before I could faint.
~ say("kitty", "surprised")
{Gven}, a letter came for you this morning. I may have held it up to the lamp. A little.
~ say("pell", "sad")
"Dear Madam. My clerk has sent the manuscript of your third volume to the wrong address. It is at Ashcombe Hall. I am so very sorry. Pell."
~ think()
The third volume. In which the Earl of Glass is revealed to live at a hall with four thousand books, and to have a sister called Clementine.
~ Family1 = "2-0-0-0"
~ itemCurrentNumberItem1 = "0-1-2-3-4"
~ itemCurrentNumberItem2 = "0-1-2"
~ itemCurrentNumberItem3 = "0-1-2"
~ Line1 = "1-1"
~ familyNews = 1
~ gazette2 = "0-1-2-"
~ openingDescriptionInGlossary2 = 1
~ gazetteNews = 1
~ narrate()
Before the evening was over I had to find it. In a library that size, a parcel of brown paper could hide for a century.
~ hero("neutral")
Kitty, keep his lordship talking. About anything. Candles.
~ say("kitty", "joy")
I shall ask him to count them.
-> minigame(1, 3) ->
{ GameResult == 1:
    -> found_the_manuscript
}
-> lost_the_manuscript

=== found_the_manuscript ===
~ achieve("found_manuscript")
~ raise("sense", 1)
~ narrate()
It was behind a book of sermons, exactly where nobody would ever look. I slid it under my shawl and felt my heart start again.
-> the_wager

=== lost_the_manuscript ===
~ raise("sensibility", 1)
~ narrate()
Four thousand books, and every one of them the wrong one. Then a footstep, and his voice, very close behind me.
~ say("ashcombe", "sly")
Looking for something, Miss Hartwell? Or for someone?
-> the_wager

=== the_wager ===
~ place("billiards")
~ say("ashcombe", "neutral")
My father kept a diary of everyone who lied to him. I keep one of everyone who is clever at me. Shall I read you yours?
~ hero("surprised")
You keep a diary of me?
~ say("ashcombe", "sly")
Since the assembly. Let us see how honest it is.
-> minigame(0, 1) ->
~ say("ashcombe", "tender")
All true, I think. You are a very consistent young lady, for somebody who hides so much.
~ narrate()
He took two cues from the rack and chalked them slowly, the way the Earl of Glass does everything in volume two.
~ say("ashcombe", "neutral")
A wager. If you pot the red, I stop hunting your friend "A Lady" until the season ends. If you miss, you tell me who she is.
* [Accept the wager]
    ~ raise("reputation", -1)
    ~ hero("sly")
    Choose your cue, my lord. I shall choose mine.
* [Accept, and raise the stakes]
    ~ raise("quill", 1)
    ~ hero("sly")
    And if I pot it, you tell me why you really want to find her.
    ~ say("ashcombe", "surprised")
    Done. Though you may not like the answer.
-
~ say("ashcombe", "sly")
The red, then. Mind the cushions: they are older than I am, and crosser.
-> minigame(2, 1) ->
{ GameResult == 1:
    -> won_the_wager
}
-> lost_the_wager

=== won_the_wager ===
~ achieve("fair_shot")
~ melody("fanfare")
~ raise("fan", 1)
~ narrate()
The red rolled the length of the table as if it had an appointment, and dropped into the far pocket.
~ say("ashcombe", "joy")
Bravo. Your friend is safe until June. I keep my word; it is one of the things she got wrong about me.
-> ending

=== lost_the_wager ===
~ raise("sense", 1)
~ narrate()
The red kissed the cushion and stopped an inch from the pocket, as if it too had read the novel and taken his side.
~ say("ashcombe", "sly")
Well? Who is she?
~ hero("neutral")
A lady, my lord. You will find it says so on the title page.
~ say("ashcombe", "joy")
I shall allow it. Once.
-> ending

=== ending ===
~ itemCurrentNumberItem6 = "0-1-2"
~ narrate()
In the carriage home Aunt Honoria slept, and Kitty did not, and I wrote three pages on my knee by the light of the lamp.
~ think()
The Earl of Glass, I wrote, had a surprisingly kind laugh. I crossed it out. Then I wrote it again.
-> end_story
