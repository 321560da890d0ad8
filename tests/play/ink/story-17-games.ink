VAR whatChooseTrueFragments = 0
VAR TextForAttempt1 = "Last try."
VAR TextForAttempt2 = "Two tries left."
VAR TextForAttempt3 = "Three tries."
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
The end.
