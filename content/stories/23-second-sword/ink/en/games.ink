// The three games of the second chapter, each a short scene that the game plays within.

=== game_card_choice ===
~ say("anselm", "sly")
Three cards, face down, in a master's hand. One name on each, and I never say whose.
~ hero("neutral")
I reach out. His fingers fan the cards a little wider, as if they had been waiting for me in particular.
->->

=== game_item_search ===
~ narrate()
The armoury smells of oil and cold iron. Kit's lamp is on the bench, and the racks go back further than the wall should allow.
~ hero("neutral")
A mask, a glove, chalk for the blade, something to see by. Whatever I carry out, Kit will write down tomorrow.
->->

=== game_location_search ===
~ say("mara", "neutral")
You take the shelves, I take the portrait. Anything a cadet would not touch, touch it.
~ narrate()
We search by candle, one on each side of the room, the way we used to search the house for Mother's Christmas hiding places.
->->
