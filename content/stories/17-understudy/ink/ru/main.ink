INCLUDE 1-1-last-night.ink
INCLUDE 2-1-harbour.ink

// The oracle's mirror: the shard that shows the truth, drawn once, and the hints after a wrong one.
VAR whatChooseTrueFragments = 0
VAR TextForAttempt1 = "Последняя попытка. Верный осколок — тёплый."
VAR TextForAttempt2 = "Не тот: в нём только краб. Осталось две попытки."
VAR TextForAttempt3 = "Три попытки. Правду показывает только один осколок."

// What Thea has made of the job so far.
VAR sawTheBay = false
VAR irisConvinced = false

-> the_last_night
