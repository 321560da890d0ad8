~ place("workshop")
The mirror waits.
-> shop("start") ->
~ hero("joy")
Dressed.
-> shop("rain") ->
Outfit {odejda}.
-> shop("rain") ->
-> shop("hair") ->
~ say("lucan", "sly")
Hair {pricheska}.
-> shop("jewellery") ->
~ hero("tender")
Jewel {numUkrasheniya}.
-> makeup_shop(0) ->
Made up.
-> shop("hats") ->
~ place("fairground")
Hat {numAccessories}.
~ wear_outfit("emerald")
Given a gown.
~ wear_hair("bob_raven")
Given a bob.
-> shop("rain") ->
Kept the gown.
-> shop("keepsakes") ->
~ place("rooftops")
Gift {chosen_gift()}.
-> shop("lucan") ->
~ change_look("lucan", numNPC)
~ say("lucan", "joy")
Look {numNPC}.
-> shop("wagons") ->
Room {chosen_room()}.
~ hero("joy")
Mine.
-> shop("wagons") ->
~ place("ring")
Back in the ring.
-> shop("faces") ->
~ hero("sly")
Face {numFace}.
The end.
-> DONE
