// The phone of story 19 with no variable for its wallpaper, which the content build refuses in a story of its own.
VAR PhoneTurnOn = 0
VAR CallPhone = 0
VAR SmsPhone = 0
VAR CallResult = 0
VAR WhenGGCall = 0
VAR NumberRingtone = "0"
VAR NumberRingtoneSms = "0"
VAR NameCall = ""
VAR WhatDataSmsGet = ""
VAR TimeInMobile = "23:58"
VAR NamesInContacts = "Marta"
VAR NpcDataSms0 = ""
VAR WhoCalledEarlier = ""

~ place("lobby")
~ narrate()
~ PhoneTurnOn = 1
The phone lies by the bell.
~ NameCall = "Marta"
~ CallPhone = 1
(incoming call)
{ CallResult == 1: Marta talks. -> DONE }
The phone goes quiet.
-> DONE
