INCLUDE 1-1-last-night.ink
INCLUDE 2-1-harbour.ink

// The oracle's mirror: the shard that shows the truth, drawn once, and the hints after a wrong one.
VAR whatChooseTrueFragments = 0
VAR TextForAttempt1 = "Last try. The true shard is the warm one."
VAR TextForAttempt2 = "Not that one: it showed only a crab. Two tries left."
VAR TextForAttempt3 = "Three tries. Only one shard shows the truth."

// What Thea has made of the job so far.
VAR sawTheBay = false
VAR irisConvinced = false

-> the_last_night
