// Knots, stitches, weave, glue, every kind of choice, sequences, tags and counts.
# a global tag
VAR coins = 3
VAR name = "Mira"
VAR homeward = -> harbour.quay
-> harbour

=== harbour
The harbour,   visit {harbour}, turn {TURNS()}. # mood: calm
{Fog.|Drizzle.|Rain.|} {&Gulls|Bells|} {!Once.|Twice.}
Ёлка "quoted" \\ back\|slash	tab ✦
-> quay

= quay
- (top) You stand <>
  on the quay{top > 1: again}.
  <> Still.
  ~ coins += 1
* (ask) "Who goes there[?"]," {name} asked. # spoken
  * * [Wait] You wait.
      * * * Longer[...] and longer.
      * * * {coins > 4} [Pay] -> pay ->
      - - - The tide turns.
  * * Leave # choice tag [at once # shown] quietly # said
  - - (after) Nobody answers.
* {ask} {not market} [Ask about the {market: old|new} market] -> market
+ [Stroll {&north|south} with {coins} coins]
  {TURNS_SINCE(-> market)} turns since the market; {CHOICE_COUNT()} choices.
+ {CHOICE_COUNT() > 1} [Lighthouse] -> lighthouse(coins, -> harbour)
+ {TURNS() > 25} [Sail] -> END
- {stopping:
  - First return.
  - Second return.
    With two lines.
  - Home again, {READ_COUNT(-> harbour.quay.top)}.
}
{cycle:
  - -> top
  - -> market
  - -> homeward
}

=== market
{coins:
  - 0: Penniless.
  - 1: One coin.
  - else: {coins} coins.
}
{
  - coins > 8 && harbour.quay.ask: Rich and curious.
  - coins > 4: Comfortable.
  - else:
    Poor <>
}
at the market.
- (stalls)
* [Fish] -> pay -> stalls
* Bread -> pay -> stalls
* {coins > 6} [Silk]
  ~ name = name + " the Grand"
  ~ homeward = -> harbour
  -> stalls
* ->
  Everything is sold.
  -> homeward
+ -> harbour

=== pay
~ coins--
You pay. <> # coins: {coins}
->->

=== lighthouse(steps, -> back)
~ temp climbed = 0
- (climb)
~ climbed++
Step {climbed} of {steps}.
# a tag alone
{climbed < 3: -> climb}
{once:
  - The keeper nods.
  - The keeper sighs.
}
+ [Down]
  ~ coins = coins / 2
+ \ {&Up|Higher}[] there is only sky.
- -> back
