~ place("beacon")
The mirror waits.
-> shop("start") ->
~ hero("joy")
Dressed.
-> shop("faces") ->
Face {numFace}.
-> shop("hair") ->
Hair {pricheska}.
-> shop("feather") ->
Gift {chosen_gift()}.
~ nemenyamauyaOdejda = 1
~ narrate()
Locked.
~ nemenyamauyaOdejda = 0
~ prisvoenieOdejdi = 1
~ hero("joy")
Asked for a choice that the slot does not hold.
Reading on.
And on.
~ nemenyamauyaOdejda = 1
~ narrate()
Locked again.
~ nomerzapuskaGarderoba = 1
~ nemenyamauyaOdejda = 0
~ prisvoenieOdejdi = 1
~ hero("joy")
In the cloak.
Saved.
The end.
-> DONE
