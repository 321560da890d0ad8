=== nobody_checks_in ===
~ place("lobby")
~ play("night_desk")
-> chapter_intro ->
-> shop("start") ->
~ narrate()
The Meridian Hotel closed eleven years ago, on a Tuesday, with the breakfast things still on the tables.
Somebody has to sleep in it, so that it is not empty. As of tonight, that somebody is me.
~ think()
"Walk the floors at midnight and at three. Keep the boiler on. Let nobody in. Easy money, Marta said, and then she would not look at me."
~ narrate()
The night desk has a green lamp, a bell that nobody rings and a ledger with a pen tied to it. I put my own phone beside the bell.
~ PhoneTurnOn = 1
~ think()
"The phone stays in the corner, where I can reach it. Calls, messages, Liam's posts: whatever the night brings ends up in there."
~ narrate()
At two minutes to midnight it lights up on the desk.
-> call_from("Marta") ->
{ CallResult == 1:
    -> marta_answered
}
-> marta_declined

=== marta_answered ===
~ answeredMarta = true
~ achieve("answered_marta")
~ raise("kindness", 1)
~ log_call("Marta", "23:58")
~ say("marta", "neutral")
You're there. Good. I wanted to hear you were there before it turned midnight.
~ hero("neutral")
I'm at the desk with the lamp on. The boiler is on. Nobody has tried the door.
~ say("marta", "sad")
They won't try the door. Listen to me, Vera. If anyone writes to you tonight, be polite and don't go up.
~ hero("surprised")
Writes to me? Nobody has this number but you.
~ say("marta", "tender")
That's what I said too, my first night. Go and put the kettle on. I'll be awake.
~ hang_up()
~ narrate()
She rings off before I can ask her what her first night was, or when.
-> after_marta

=== marta_declined ===
~ raise("nerve", 1)
~ log_call("<color=Gray>Marta (missed)</color>", "23:58")
~ narrate()
I let it buzz against the wood until it stops. Marta will only tell me the rules again, and I have them written down.
~ think()
"Three rules, and a fourth she crossed out. I could read it through the ink if I held the page to the lamp."
-> after_marta

=== after_marta ===
~ TimeInMobile = "00:40"
~ LiamTwit0 = "0%Liam Hart <color=Gray>@meridian.reborn</color>%Story19LiamAvatar%0%Day one of bringing the Meridian back! The lights are on, the boiler works, and we have a night porter again. Spring opening, you heard it here first."
~ LiamTwit0Answer0 = "0%Marta <color=Gray>@marta.k</color>%Story19MartaAvatar%0%Turn the lights off on the second floor, Liam. You know why."
~ SwitchFavoritesNames = "1-1-0"
~ GuidDescription0 = "The night desk. Green lamp, brass bell, a ledger that has not been signed since 2013."
~ narrate()
At twenty to one the phone shivers again. It is not a call this time. The name on the screen is two words.
-> chat_with("Room 19", "NpcDataSms2") ->
~ say("ada", "neutral")
Good evening. Could somebody bring up fresh towels to 19? These have gone damp.
~ hero("surprised")
Who is this? The hotel is closed. There is nobody in room 19.
~ say("ada", "neutral")
There is somebody in room 19. I can hear the lift from here. Is it still the one that sticks between two and three?
-> chat_choice ->
* [Play along]
    ~ raise("kindness", 1)
    ~ hero("tender")
    It is. I'll bring the towels up. Do you need anything else?
    ~ say("ada", "joy")
    Tea, if the kitchen is still open. And don't take the lift. It sticks.
* [Call it out]
    ~ raise("caution", 1)
    ~ hero("angry")
    Whoever you are, this isn't funny. I'm calling the police.
    ~ say("ada", "sad")
    They came the last time. They didn't find me either.
-
~ say("ada", "neutral")
I'll leave the door on the latch.
-> end_chat ->
~ narrate()
The screen goes dark. Above my head, very faintly, a lift cable begins to hum.
~ think()
"The lifts have been off since 2013. I switched the mains off myself, at eight o'clock, with Marta watching."
~ place("corridor")
~ TimeInMobile = "01:12"
~ GuidDescription1 = "The main stair. Forty-four steps to the second floor; the lift beside it has been dead for years."
~ narrate()
The second floor smells of old carpet and cold radiators. The doors run away from me in a line, 11, 13, 15, 17.
Halfway along, the ceiling light comes on by itself, and stays on, and waits.
~ narrate()
My phone rings in my hand before I reach it.
-> call_from("Liam") ->
{ CallResult == 1:
    -> liam_answered
}
-> liam_declined

=== liam_answered ===
~ log_call("Liam", "01:12")
~ FavoriteLove1 = 1
~ say("liam", "joy")
Vera! You're up. Of course you're up, that's the job. How's my hotel? Have you seen anything creepy yet?
~ hero("sly")
Your hotel has a guest in room 19 who wants towels.
~ say("liam", "surprised")
That's not funny. Marta put you up to that, didn't she? Don't go in there. The door's been painted shut since before I was born.
~ hero("neutral")
Then who is using the lift?
~ say("liam", "sad")
Nobody. I'll come over first thing. Just... stay at the desk. Please.
~ hang_up()
~ narrate()
He rings off. The light over door 19 is the only one on the corridor that does not flicker.
-> room_nineteen_door

=== liam_declined ===
~ log_call("<color=Gray>Liam (missed)</color>", "01:12")
~ raise("nerve", 1)
~ narrate()
Liam Hart. The owner's son, who hired me by video call and has never once set foot in here after dark. I turn the phone face down.
~ narrate()
A moment later it buzzes: a post of his has been liked. By Room 19.
-> room_nineteen_door

=== room_nineteen_door ===
~ LiamTwit1 = "0%Liam Hart <color=Gray>@meridian.reborn</color>%Story19LiamAvatar%0%Our night porter says we have a guest in 19. Love the dedication to atmosphere! Who wants a ghost tour when we open?"
~ LiamTwit1Answer0 = "0%Room 19 <color=Gray>@room19</color>%Story19GuestAvatar0%0%The towels, please."
~ LiamTwit1Answer1 = "0%Vera <color=Gray>@nightdesk</color>%LiamStory19AvatarGG%0%Nobody wants a ghost tour. Turn the lift off, Liam."
~ GuidDescription2 = "Room 19, second floor, east side. The only room with a view of the sign. The paint on its door is not as old as it looks."
~ place("room_nineteen")
~ TimeInMobile = "01:30"
~ narrate()
The door of 19 is not painted shut. It is open the width of a hand, on the latch, as promised.
Inside, the bed is made. The telephone on the nightstand is off its hook, and beside it a cup of tea is still steaming.
* [Go in]
    ~ raise("nerve", 1)
    ~ hero("neutral")
    Hello? I've brought... well. I haven't brought anything. I'm the night porter.
    ~ narrate()
    Nobody answers. The window is open, and the rain has made a dark half-moon on the carpet.
* [Stay at the threshold]
    ~ raise("caution", 1)
    ~ hero("sad")
    I'm not coming in. I'm leaving the towels outside, like a sensible hotel.
    ~ narrate()
    I haven't got any towels. I say it anyway, to the open door and the steam and the rain.
-
~ cutscene("room_nineteen")
~ narrate()
Behind me, on the desk two floors down, the bell that nobody rings rings once.
~ TimeInMobile = "01:31"
-> end_chapter(1, 2) ->
-> checkout_time
