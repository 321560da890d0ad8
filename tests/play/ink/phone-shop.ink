// A shop that the script opens while the phone's button is up.
VAR PhoneTurnOn = 1
VAR CallPhone = 0
VAR SmsPhone = 0
VAR CallResult = 0
VAR WhenGGCall = 0
VAR NumberRingtone = "0"
VAR NumberRingtoneSms = "0"
VAR NumberWallpapers = "0"
VAR NameCall = ""
VAR WhatDataSmsGet = ""
VAR TimeInMobile = "02:50"
VAR NamesInContacts = "Marta"
VAR NpcDataSms0 = ""
VAR WhoCalledEarlier = ""
~ place("lobby")
~ narrate()
The desk at night.
The mirror by the lift.
-> shop("start") ->
~ narrate()
Dressed for the night.
The lamp hums.
-> DONE
