// Story 23's three games on each of their paths, and the story's own scenes around them on the outcomes that the
// story's playtest does not reach.
INCLUDE ../../../content/stories/23-second-sword/ink/en/games.ink
VAR Story23Item2 = 0
VAR Story23Item3 = 0
VAR Story23Item4 = 1
VAR Story23Item5 = 0
VAR Story23Item6 = 0
~ place("salle")
~ narrate()
The cards.
-> minigame(0, 1) ->
Chosen: {Story23CardChosen}.
The cards again.
-> minigame(0, 1) ->
Chosen: {Story23CardChosen}.
One card left.
-> minigame(0, 1) ->
Chosen: {Story23CardChosen}.
No cards left.
-> minigame(0, 1) ->
Chosen: {Story23CardChosen}.
The armoury.
-> minigame(1, 2) ->
Found {Story23Item2}{Story23Item3}{Story23Item4}{Story23Item5}{Story23Item6}.
~ Story23Item6 = 1
The last thing.
-> minigame(1, 3) ->
Found {Story23Item2}{Story23Item3}{Story23Item4}{Story23Item5}{Story23Item6}.
An empty room.
-> minigame(1, 3) ->
Found {GameResult}.
The library.
-> minigame(2, 3) ->
Found {GameResult}: {Story23LibRing}{Story23LibMouse}{Story23LibPage}{Story23LibCup}{Story23LibSeal}{Story23LibCandle}{Story23LibPommel}.
The story's hand.
~ Story23Card0 = 1
~ Story23Card1 = 1
~ Story23Card2 = 1
-> game_card_choice ->
-> game_card_choice ->
~ narrate()
The story's armoury.
~ Story23Item3 = 0
~ Story23Item4 = 0
~ Story23Item5 = 0
~ Story23Item6 = 0
-> game_item_search ->
~ narrate()
The story's library.
-> game_location_search ->
~ narrate()
~ Story23Card1 = 1
One more hand.
-> minigame(0, 1) ->
Left unchosen.
The end.
-> DONE
