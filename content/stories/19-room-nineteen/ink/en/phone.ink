// The phone in Vera's pocket. The game reads these after every line; docs/authoring.md has the rules of a call and
// of a chat.
VAR PhoneTurnOn = 0
VAR CallPhone = 0
VAR SmsPhone = 0
VAR CallResult = 0
VAR WhenGGCall = 0
VAR NumberRingtone = "0"
VAR NumberRingtoneSms = "0"
VAR NumberWallpapers = "0"
VAR NameCall = ""
VAR WhatDataSmsGet = ""
VAR TimeInMobile = "23:58"

// Messages: one record a contact.
VAR NamesInContacts = "Marta-Liam-Room 19"
VAR NpcDataSms0 = ""
VAR NpcDataSms1 = ""
VAR NpcDataSms2 = ""
VAR WhoCalledEarlier = ""

// Favourites: who trusts Vera, and how far.
VAR AllFavoritesNames = "Marta-Liam-Ada Lorne"
VAR SwitchFavoritesNames = "1-0-0"
VAR FavoriteLove0 = 2
VAR FavoriteLove1 = 0
VAR FavoriteLove2 = -1
VAR FavoriteDescription0 = "Housekeeper of the Meridian for thirty-one years. She still has a key to every room, and she still irons her apron. She is the one who gave Vera this job, and she does not say why."
VAR FavoriteDescription1 = "The owner's son. He wants the hotel open again by spring and posts about it every night, to an audience of four hundred. He has never spent a night in it."
VAR FavoriteDescription2 = "Checked into room 19 on the ninth of November 1999. The register does not say she checked out."

// The guest register, as Vera copies it out.
VAR GuestNames = "Ada Lorne-Major Quill-The Fenn twins"
VAR GuestSeen = "0-1-1"
VAR GuestRoom0 = "19"
VAR GuestRoom1 = "4"
VAR GuestRoom2 = "11 or 12"
VAR GuestNote0 = "Arrived on the last train, paid for one night in cash and asked for the room with the sign outside the window. Took tea at midnight. Nothing else is written."
VAR GuestNote1 = "Stayed every winter for twenty years and complained about the radiators every morning. Left a walking stick, which is still behind the desk."
VAR GuestNote2 = "Two sisters who swapped rooms every night so that the maids never knew who was who. They were the last guests to leave before the hotel closed."

// Liam's feed, and who answered him.
VAR LiamTwit0 = ""
VAR LiamTwit0Answer0 = ""
VAR LiamTwit1 = ""
VAR LiamTwit1Answer0 = ""
VAR LiamTwit1Answer1 = ""
VAR LiamTwit2 = ""
VAR Like0 = "41"
VAR Like0Answer0 = "2"
VAR Like1 = "87"
VAR Like1Answer0 = "0"
VAR Like1Answer1 = "12"
VAR Like2 = "310"

// The guide to the hotel, a card a place Vera has seen.
VAR GuidDescription0 = ""
VAR GuidDescription1 = ""
VAR GuidDescription2 = ""
VAR GuidDescription3 = ""
VAR LastDescriptionNumber = 0
VAR guideNews = "0"

// A call rings on the line after this; the line after the call can ask `CallResult`.
=== call_from(caller) ===
~ NameCall = caller
~ WhenGGCall = 0
~ CallPhone = 1
(incoming call)
->->

// Vera calls: such a call cannot be turned down.
=== call_to(callee) ===
~ NameCall = callee
~ WhenGGCall = 1
~ CallPhone = 1
(outgoing call)
->->

// On the last line of an answered call.
=== function hang_up() ===
~ CallPhone = 2

// Opens the chat with `sender`, kept in the variable named `record`.
=== chat_with(sender, record) ===
~ NameCall = sender
~ WhatDataSmsGet = record
~ SmsPhone = 1
(message)
->->

// The chat shows no line that stands just before choices, so this one stands there.
=== chat_choice ===
(choice)
->->

=== end_chat ===
~ SmsPhone = 2
(end of chat)
->->

=== function log_call(caller, time) ===
{ WhoCalledEarlier == "":
    ~ WhoCalledEarlier = caller + "-" + time
- else:
    ~ WhoCalledEarlier = WhoCalledEarlier + "&&" + caller + "-" + time
}
