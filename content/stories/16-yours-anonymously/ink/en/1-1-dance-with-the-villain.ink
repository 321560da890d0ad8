=== dance_with_the_villain ===
~ place("assembly")
~ play("minuet")
-> chapter_intro ->
-> shop("start") ->
~ epigraph()
It is a truth universally acknowledged that an author in possession of a secret must be in want of a good hiding place. = Miss Hartwell's diary
~ narrate()
Three months ago a novel called "The Wicked Earl" appeared in every bookshop in the county. It was signed only "A Lady".
~ think()
I am the Lady. Nobody knows. Nobody must ever know.
~ say("kitty", "joy")
{Gven}! Everyone is talking about the third volume. Mrs Bell fainted on page forty. On purpose, but still.
~ hero("sly")
Page forty is only a proposal, Kitty.
~ say("kitty", "surprised")
How would you know? You said you hadn't read it.
* [I skimmed it at the circulating library]
    -> Node_1Choice_1 ->
    ~ raise("sense", 1)
    ~ hero("neutral")
    I skimmed it while waiting for a sermon collection. One cannot help one's eyes.
    ~ say("kitty", "sly")
    One's eyes read all three volumes, by the sound of it.
* [Tell Kitty the truth]
    -> Node_1Choice_2 ->
    ~ toldKitty = true
    ~ raise("sensibility", 1)
    ~ hero("tender")
    Kitty. Swear on your new bonnet. I wrote it.
    ~ say("kitty", "surprised")
    You? You blush when the vicar says "thigh of mutton"!
    ~ hero("sly")
    Which is why the Earl never eats mutton.
-
~ gazette1 = "0-1-"
~ gazette2 = "0-"
~ openingDescriptionInGlossary1 = 1
~ openingDescriptionInGlossary2 = 1
~ gazetteNews = 1
~ messageNewDescriptionInGlossary = "The County Gazette has new pages: look in the menu."
~ say("honoria", "angry")
Girls. Stop whispering. Lord Ashcombe has come in, and half the room has forgotten how to breathe.
~ narrate()
He stood at the door as if he had bought it. Dark coat, darker eyes, and the exact sneer I gave the Earl of Glass in chapter two.
~ think()
I had never met him. I had only seen him once, across a churchyard, and built a villain out of the way he held his hat.
~ Family1 = "2-0-0-2"
~ itemCurrentNumberItem1 = "0-1-2-3"
~ Line1 = "1-0"
~ familyNews = 1
~ say("ashcombe", "sly")
Miss Hartwell. Your aunt tells me you do not dance. I have come to prove her wrong.
* [Accept with a curtsey]
    -> Node_2Choice_1 ->
    ~ raise("reputation", 1)
    ~ hero("neutral")
    My aunt is very seldom wrong, my lord. I shall try not to tread on the exception.
* [Flick the fan: "perhaps"]
    -> Node_2Choice_2 ->
    ~ raise("fan", 1)
    ~ narrate()
    A half-open fan, held to the left cheek, means "perhaps". He read it at once. That was the first alarming thing.
-
~ cutscene("first_dance")
~ itemCurrentNumberItem6 = "0-1"
~ say("ashcombe", "neutral")
I am told there is a novel going about in which I am a monster. Have you read it?
~ hero("surprised")
I... am told it is very silly.
~ say("ashcombe", "sly")
It is very precise. Whoever wrote it knows that I hate mutton and that I count the candles in a room.
~ gazette2 = "0-1-"
~ gazette3 = "0-"
~ openingDescriptionInGlossary2 = 1
~ openingDescriptionInGlossary3 = 1
~ gazetteNews = 1
~ messageNewDescriptionInGlossary = "New pages in the Gazette: Lord Ashcombe, and the rules of the fan."
~ say("ashcombe", "angry")
I mean to find her, Miss Hartwell. And when I do, she will write me a better ending.
* [Ask what he would do to her]
    -> Node_3Choice_1 ->
    ~ raise("quill", 1)
    ~ hero("sly")
    And if she refuses? Will you call her out at dawn, with quills?
    ~ say("ashcombe", "joy")
    With proofs, madam. I have an excellent eye for misprints.
* [Change the subject to the weather]
    -> Node_3Choice_2 ->
    ~ raise("sense", 1)
    ~ hero("neutral")
    It is very warm for March, my lord.
    ~ say("ashcombe", "sly")
    It is. Someone here is blushing enough to heat the room.
-
~ Family1 = "2-0-0-3"
~ Line1 = "1-1"
~ familyNews = 1
~ achieve("kept_secret")
~ narrate()
The music ended. He bowed, and left me with the distinct impression that the third volume would need rewriting.
-> end_chapter(1, 2) ->
-> library_at_ashcombe_hall
