VAR whatChooseTrueFragments = 0
VAR TextForAttempt1 = "Last try."
VAR TextForAttempt2 = "Two tries left."
VAR TextForAttempt3 = "Three tries."
VAR Allies_0 = 1
VAR Allies_1 = 1
VAR Allies_2 = 1
VAR Allies_3 = 1
VAR AlliesToWin = "Allies_1"
~ place("harbour")
~ narrate()
The mirror.
-> minigame(0, 1) ->
{ GameResult > 0: Found {GameResult}. | The mirror sulks. }
The apples.
-> minigame(1, 0) ->
{ GameResult >= 3: Full quiver. | Short harvest. }
The shields.
-> minigame(2, 3) ->
Hits {GameResult}.
The bubbles.
-> minigame(4, 0) ->
{ GameResult == 1: Surfaced. | Pulled out. }
The arrow.
-> minigame(3, 1) ->
{ GameResult == 1: The crown falls. | The harbour is taken. }
The friends.
-> minigame(5, 0) ->
{ GameResult == 1: Rowed out. | Rocked about. }
~ Allies_0 = 0
~ Allies_1 = 0
~ Allies_2 = 0
Nobody left.
-> minigame(5, 0) ->
{ GameResult == 1: Rowed again. | Alone on the quay. }
~ toResetFragments = 1
~ whatChooseTrueFragments = 0
The mirror again.
-> minigame(0, 2) ->
{ GameResult > 0: Found at last. | Still dark. }
The mirror rests.
The end.
