=== the_entrance_trial ===
~ place("gate")
~ play("second_sword")
-> chapter_intro ->
-> shop("start") ->
~ epigraph()
A sword is a question. The second sword is the answer. = Motto over the gate of Saint Ysolde's
~ narrate()
The Academy of Saint Ysolde takes one new cadet a year. This year the letter came addressed to my sister, Mara Vell.
Mara wanted the conservatory and the cello. I wanted this gate since I could hold a stick. So I copied her letter, cut my hair, and walked here in her name.
~ hero("sly")
Three hundred miles, two pairs of boots, one forged signature. Nobody at home will miss me until the wedding season.
~ cutscene("two_maras")
~ say("mara", "surprised")
Ilse? What are you doing in my coat?
~ hero("surprised")
Mara. What are you doing at my gate?
~ say("mara", "angry")
It is my gate! It is my letter! I told Father I was going to the conservatory so that he wouldn't cry.
~ hero("angry")
I told him the same thing about you, so that he wouldn't cry about me.
~ say("anselm", "neutral")
Two Mara Vells. One letter. One face, very nearly. The academy has stood four hundred years and never had this problem.
~ say("anselm", "sly")
I am Anselm, master of the salle. The rule is simple: whoever passes the trial is Mara Vell. Whoever fails may go home and be anyone she likes.
* [Offer to fight first]
    ~ raise("flair", 1)
    ~ hero("sly")
    Then I'll go first, master. If I fail, my sister still has her name.
    ~ say("mara", "sad")
    And if you pass, I don't.
* [Take Mara's hand]
    ~ raise("sisterhood", 1)
    ~ hero("tender")
    We don't fight each other, master. We never have. Not even over the last plum.
    ~ say("anselm", "sly")
    Nobody asked you to. You will each fight him.
-
~ place("salle")
~ say("teodor", "sly")
Teodor Marr, champion of the third year. I'm told there are two of you. I've never been bored twice in one morning.
~ say("anselm", "neutral")
Three touches to win. Masks off, blunted points, and nobody cries on my floor. Mara Vell, the first one.
-> trial_bout

=== trial_bout ===
~ narrate()
Mara goes first. She is good, better than I remembered: she lands one touch on Teodor and loses three. She comes back white and furious.
~ say("mara", "angry")
He fences like a man who has never been told no. Watch his left foot. It lies.
~ hero("neutral")
Then I'll listen to the right one.
~ say("teodor", "joy")
Ready, second Mara?
* [Attack at once]
    ~ raise("flair", 1)
    ~ hero("sly")
    I go in before he has finished smiling. My point finds his collar, and the smile goes away by itself.
    ~ achieve("first_touch")
* [Wait for his left foot]
    ~ raise("form", 1)
    ~ hero("neutral")
    I wait. His left foot lies, as promised, and I answer the truth of the right one with my point on his sleeve.
    ~ achieve("first_touch")
* [Fence exactly like Mara]
    ~ raise("guile", 1)
    ~ hero("sly")
    I fence exactly as Mara did, move for move, and at the very end I do the one thing she didn't. It lands.
-
~ narrate()
Two touches to me, three to him. I lose. But I lose closer than anyone has for a year, and the whole salle has gone quiet.
~ say("anselm", "surprised")
One touch. And the other one, two. Together that would be three. How very interesting.
~ say("teodor", "angry")
Together? Master, they are two people.
~ say("anselm", "sly")
The letter says one. Saint Ysolde's takes one new cadet a year, and this year she is called Mara Vell. I never said how many of her there would be.
~ say("kit", "joy")
I'm Kit, I keep the armoury. One cadet means one blade, one locker and one room. I'll put two pillows in it and say nothing.
~ hero("joy")
Kit, I think I love you.
~ say("kit", "sly")
Everyone says that to the armourer on their first day. It wears off when I bill you for the blades.
~ Story23Item2 = 1
~ MapSection1 = 1
~ MapSection2 = 2
~ MapSection3 = 2
~ FavoriteCase0 = 1
~ FavoriteCase1 = 1
~ TeodorFriendship = 1
~ KitLove = 1
~ KitFriendship = 2
-> the_corridor

=== the_corridor ===
~ narrate()
Afterwards Teodor catches me by the racks, where the foils hang in a row like question marks.
~ say("teodor", "neutral")
You lunged off the wrong foot and still reached me. Your sister fences like a good book. You fence like someone tearing the pages out.
~ hero("sly")
Is that a compliment, Marr, or a complaint to the librarian?
~ say("teodor", "sly")
Both. Tomorrow at six I practise alone in the salle. If a Vell wanted to lose to me properly, she would know where to find me.
* [Promise to come, and to win]
    ~ raise("flair", 1)
    ~ TeodorLove = TeodorLove + 1
    ~ hero("joy")
    Six o'clock. Bring a spare collar. I'll want the first one as a keepsake.
    ~ say("teodor", "joy")
    I'll bring two. Something tells me you'll each want one.
* [Tell him the Vells practise together]
    ~ raise("sisterhood", 1)
    ~ TeodorFriendship = TeodorFriendship + 1
    ~ hero("neutral")
    The Vells practise together, Marr. You'll have to lose to both of us, or to neither.
    ~ say("teodor", "surprised")
    Both, then. Nobody here has ever offered me more than one humiliation at a time.
-
~ say("kit", "neutral")
Marr! Leave the new cadet alone, or I'll sharpen your foil at the wrong end.
-> attic_room

=== attic_room ===
~ place("dormitory")
~ narrate()
The room is under the roof: one bed, one desk, one round window on the city, and on the desk a book bound in blue leather, with our name stamped on it once.
~ say("mara", "neutral")
The cadet's book. Anselm says it writes itself: whatever its cadet learns, it learns. It has never had two cadets before.
~ hero("surprised")
The ink is moving. Look. It's writing the bout.
~ Story23Item1 = 1
~ MapSection2 = 1
~ GGCaseSection0 = "1-1"
~ GGCaseSection1 = "1-2"
~ say("mara", "surprised")
"Mara Vell, first day. The first guard, held twice." It has written half of it in your hand and half in mine.
* [Agree to take turns]
    ~ raise("sisterhood", 1)
    ~ hero("tender")
    Mornings are yours, evenings are mine. Whoever goes out wears the jacket. Whoever stays in reads what the book wrote.
    ~ say("mara", "joy")
    And whoever gets caught was never here.
* [Agree to keep it from Teodor]
    ~ raise("guile", 1)
    ~ hero("sly")
    The others can count to two if they like. Teodor can't, and he mustn't learn.
    ~ say("mara", "sly")
    He lost a touch to each of us. He'll be counting all year.
-
~ achieve("two_hands")
~ narrate()
Late at night, when Mara is asleep, the book turns a page by itself and writes one more line, in a third hand that is neither of ours.
~ hero("surprised")
"Second sword found." Found where? We haven't even been given a first one.
-> end_chapter(1, 2) ->
-> the_second_sword
