// Story 17's games and triptych on a tablet, with the story's own texts and every card open.
// The oracle's mirror: the shard that shows the truth, drawn once, and the hints after a wrong one.
VAR whatChooseTrueFragments = 0
VAR TextForAttempt1 = "Last try. Nothing tells them apart, so I pick the way Olympia would: as if I knew."
VAR TextForAttempt2 = "Not that one: it goes to pieces, like Kallias on a first night. Two tries left."
VAR TextForAttempt3 = "Three tries. Only one shard shows the truth."

// What Thea has made of the job so far.
VAR sawTheBay = false
VAR irisConvinced = false

// The triptych: each section's flag (0 as the scene has it, 1 new, 2 seen), its title, and each card's state
// (1 open, 2 locked, any other value hidden) with its description.
VAR God = 1
VAR God_name = "Gods of the Bay"
VAR God_0 = 1
VAR God_0_description = "She makes the harvest good, which is louder than clapping. Currently on holiday somewhere nobody prays."
VAR God_1 = 1
VAR God_1_description = "Older than the gods and slower. Every hundred years it comes up out of the bay to propose to Olympia."
VAR Gift = 1
VAR Gift_name = "Gifts of Eros"
VAR Gift_0 = 1
VAR Gift_0_description = "Rows the fish in and laughs at the right moments. His grandmother taught him to shoot gulls."
VAR Gift_0_countlove = "1"
VAR Gift0_whoIsCharacter = "A fisherman who looks at you twice"
VAR Gift_1 = 1
VAR Gift_1_description = "Knows every line of every play, and says none of his own. Blushes at the word “cue”."
VAR Gift_1_countlove = "1"
VAR Gift1_whoIsCharacter = "The prompter, always a line ahead"
VAR Allies = 1
VAR Allies_name = "Allies"
VAR Allies_0 = 1
VAR Allies_0_description = "The messenger of the gods, who brings the news and is also the news. Suspicious of understudies."
VAR Allies_1 = 1
VAR Allies_1_description = "Steady in a boat and steadier on a quay. Knows the bay's moods better than the fish do."
VAR Allies_2 = 1
VAR Allies_2_description = "Carries the list of Olympia's duties and a pencil behind each ear, in case one breaks."
VAR Allies_3 = 1
VAR Allies_3_description = "Directed three hundred nights of the show and has notes for the sea."
// The allies whose pick wins the ally cards, as their variables joined by "-".
VAR AlliesToWin = "Allies_1"
~ place("harbour")
~ narrate()
The triptych.
The mirror.
-> minigame(0, 1) ->
The apples.
-> minigame(1, 0) ->
The shields.
-> minigame(2, 3) ->
The bubbles.
-> minigame(4, 0) ->
The arrow.
-> minigame(3, 1) ->
The friends.
-> minigame(5, 0) ->
The end.
