=== checkout_time ===
~ place("corridor")
~ play("night_desk")
-> chapter_intro ->
~ TimeInMobile = "02:47"
~ narrate()
When I come back up with a torch and a towel, door 19 is shut again, and the paint round its edges is unbroken.
I stand in the corridor until my knees hurt. Then I go down and open the register.
~ place("lobby")
~ cutscene("the_register")
~ narrate()
Marta is at the desk. She has let herself in with her own key, in her coat, with her apron folded over her arm.
~ say("marta", "sad")
I told you not to go up. Nobody ever listens on the first night.
~ hero("angry")
You knew. You knew someone writes from that room, and you gave me the job anyway.
~ say("marta", "tender")
Somebody has to answer her, Vera. For eleven years it was me. My hands are too slow for the phone now.
~ narrate()
She pulls the old register out from under the desk, and the board of keys off the wall, and lays them side by side.
~ say("marta", "neutral")
She signed in violet ink, always, and always asked for 19. Her key has a bent bow: she dropped it down the stairs the night she came.
~ think()
"Her line in the register, and her key on the board. Marta says the hotel will know me if I find both."
~ PhoneTurnOn = 0
-> minigame(0, 2) ->
~ PhoneTurnOn = 1
~ narrate()
The register lies open at the ninth of November.
{ GameResult == 1:
    ~ achieve("true_register")
    ~ raise("secrets", 1)
    ~ narrate()
    Violet ink and a bent brass key. Marta lets out a breath that she seems to have held for eleven years.
- else:
    ~ raise("caution", 1)
    ~ narrate()
    The lines swim under the lamp. Marta turns the page for me, gently, and puts her finger on the violet ink.
}
~ SwitchFavoritesNames = "1-1-1"
~ GuestSeen = "1-1-1"
~ FavoriteLove0 = FavoriteLove0 + 1
~ GuidDescription3 = "The sign outside room 19. It has not been lit since the hotel closed. Tonight, look at it."
~ narrate()
She turns the register round so that I can read it. Ninth of November, 1999. One guest, room 19, in violet ink: Ada Lorne.
-> ada_rings("Ada Lorne") ->
~ narrate()
The number on the screen is the one the register gives for her: the phone in room 19.
~ say("ada", "surprised")
Oh! Somebody picked up. Reception, at last. I had nearly given up on the towels.
~ hero("tender")
I'm sorry. Nobody told me you were staying. How long have you been here, Ada?
~ say("ada", "neutral")
One night. I have a train in the morning. It is always about to be morning.
~ hero("sad")
It's 2024, Ada. The hotel closed. The trains don't stop here any more.
~ say("ada", "sad")
Then I shall have to settle my bill some other way.
~ hang_up()
~ log_call("Ada Lorne", "02:51")
~ narrate()
The line clicks. Marta has her eyes shut, the way people do in church.
~ say("marta", "neutral")
She always says that. Then she asks for towels again the next night, and it starts over.
* [Ask Marta how to end it]
    ~ raise("secrets", 1)
    ~ hero("neutral")
    There has to be a way to let her check out.
    ~ say("marta", "sad")
    The night manager used to give her the bill and her key back. He's been dead nine years.
* [Tell Marta you'll keep answering]
    ~ raise("kindness", 1)
    ~ hero("tender")
    Then somebody answers her. Tonight that's me.
    ~ say("marta", "tender")
    That's what I said, on my first night. Look where it got me.
-
~ TimeInMobile = "03:20"
~ LiamTwit2 = "0%Liam Hart <color=Gray>@meridian.reborn</color>%Story19LiamAvatar%0%Postponing the opening. Family reasons. If anyone stayed at the Meridian in November 1999, please get in touch."
~ narrate()
At twenty past three the phone lights up on the desk. Room 19 again.
-> chat_with("Room 19", "NpcDataSms2") ->
~ say("ada", "neutral")
I have found my bill under the door. It is made out to me, and it says paid.
-> chat_choice ->
* [Tell her it's true]
    ~ toldTheTruth = true
    ~ raise("secrets", 1)
    ~ hero("tender")
    It's paid, Ada. A long time ago. You can go and catch your train.
    ~ say("ada", "joy")
    How kind of the hotel. I shall leave the key on the bed.
* [Ask her to stay one more night]
    ~ raise("kindness", 1)
    ~ hero("sad")
    Stay one more night. Tell me what the hotel was like when it was open.
    ~ say("ada", "tender")
    Loud, and warm, and the tea was terrible. Ask me tomorrow. I'll tell you all of it.
-
-> end_chat ->
{ toldTheTruth:
    -> ada_checks_out
}
-> ada_stays

// Room 19 rings the desk until somebody answers: a call turned down only rings again. It takes the caller's name
// as the call to room 19 that it replaced did, so that a save made later in the chapter still finds its line.
=== ada_rings(caller) ===
-> call_from(caller) ->
{ CallResult == 1:
    ->->
}
~ log_call("<color=Gray>" + caller + " (missed)</color>", "02:50")
~ narrate()
The phone falls silent, and at once begins again. Room 19 has waited eleven years for somebody to pick up.
-> ada_rings(caller)

=== ada_checks_out ===
~ place("room_nineteen")
~ narrate()
When I go up, door 19 opens at a touch. The bed is made, the cup is cold, and there is a brass key lying on the pillow.
The sign outside the window, dark for eleven years, comes on in pink letters: MERIDIAN. Then it goes out, gently, like a lamp.
~ say("marta", "tender")
Well. Twenty-five years, and room 19 has checked out at last.
~ narrate()
My phone shows one new message, from Room 19. It says: Thank you for the towels.
-> end_story

=== ada_stays ===
~ place("lobby")
~ narrate()
Marta goes home at four with her apron over her arm. I put the kettle on and set two cups on the desk, one for me and one for nobody.
At twenty to one the next night, my phone lights up. Room 19: Good evening. Could somebody bring up fresh towels?
~ hero("joy")
Coming, Ada. Don't take the lift.
-> end_story
