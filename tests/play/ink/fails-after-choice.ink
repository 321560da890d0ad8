VAR stairs = 12
VAR doors = 0
~ place("beacon")
A quiet hall, and the lamps burning low.
Two doors.
* [The left door]
  Behind it, {stairs / doors} stairs on every landing.
  -> DONE
* [The right door]
  A cupboard.
  -> DONE
