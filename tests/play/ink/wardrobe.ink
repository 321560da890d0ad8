~ place("workshop")
Opening.
-> shop("start") ->
~ hero("joy")
Dressed.
~ offer("emerald")
Offered.
~ offer("pearls")
~ ask_about_outfit("velvet")
Asking.
~ say("lucan", "sly")
{outfit_is_bought(): Velvet is yours.|No velvet.}
* [Stay]
- ~ switch_wardrobe(1)
~ hero("joy")
In the ring.
~ lock_outfit("starlight")
~ say("poppy", "joy")
Put this on.
~ hero("surprised")
Locked.
~ unlock_look()
~ say("poppy", "joy")
Take it off.
~ lose_jewellery()
~ hero("sad")
Unlocked.
The end.
-> DONE
