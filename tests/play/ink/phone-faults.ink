INCLUDE ../../../content/stories/19-room-nineteen/ink/en/phone.ink
VAR stairs = 12
VAR landings = 0
~ place("lobby")
~ narrate()
~ PhoneTurnOn = 1
The night desk, and a phone that has lost its settings.
~ NumberWallpapers = "abc"
~ NumberRingtone = "99"
~ NumberRingtoneSms = "-1"
The phone lies by the bell.
At midnight it rings.
-> call_from("Marta") ->
{ CallResult == 1: Marta talks. -> DONE }
The phone goes quiet.
Then it rings again.
-> call_from("Liam") ->
Behind the ringing, {stairs / landings} stairs on every landing.
-> DONE
