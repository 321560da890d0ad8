INCLUDE host-functions.ink
VAR speaker = "Narrator"
VAR chapter = 1
VAR luck = 0.5
VAR title = "The Lantern"
-> gate

=== gate
~ speaker = "Mira"
The gate is open.
~ speaker = "Ansel"
~ chapter = 2
{chapter == "3": Third|Not third}, {speaker}.
* [Enter] -> hall
* [Leave] -> END

=== hall
The hall.
-> END

=== dice
{~a|b|c|d} {RANDOM(1, 6)}
-> dice
