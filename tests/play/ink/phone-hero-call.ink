// A call that the hero places, with the phone's variables that a story declares.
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
~ NameCall = "Marta"
~ WhenGGCall = 1
~ CallPhone = 1
(outgoing call)
~ say("marta", "neutral")
You rang, Vera.
~ CallPhone = 2
~ say("marta", "neutral")
Goodnight.
~ narrate()
The line is quiet.
-> DONE
