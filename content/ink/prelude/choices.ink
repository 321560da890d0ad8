// Kinds of choice, and mini-games. Name a choice's kind between the line and its choices; buttons
// count from 0, and up to three of a set can be of one kind.

CONST NO_BUTTON = 10

VAR PlatnayaKnopkaOne = NO_BUTTON
VAR PlatnayaKnopkaTwo = NO_BUTTON
VAR PlatnayaKnopkaThree = NO_BUTTON
VAR CenaPlatnoiKnopkiOne = 0
VAR CenaPlatnoiKnopkiTwo = 0
VAR CenaPlatnoiKnopkiThree = 0
VAR numberOfChoiseOne = 0
VAR numberOfChoiseTwo = 0
VAR numberOfChoiseThree = 0
VAR NumViborov = 0
VAR platnayaknopka = "0"

VAR VkluchitBtnOneStat = NO_BUTTON
VAR VkluchitBtnTwoStat = NO_BUTTON
VAR VkluchitBtnThreeStat = NO_BUTTON
VAR ColvoStatBtnOne = 0
VAR ColvoStatBtnTwo = 0
VAR ColvoStatBtnThree = 0
VAR numStatOne = 0
VAR numStatTwo = 0
VAR numStatThree = 0

VAR VkluchitBtnOneReklama = NO_BUTTON
VAR VkluchitBtnTwoReklama = NO_BUTTON
VAR VkluchitBtnThreeReklama = NO_BUTTON

VAR vkluchitTimer = 0
VAR kakyaKnopkaTaimer = 4

VAR MiniGame = 0
VAR numGame = 0
VAR NumberOfAttempts = 0
VAR GameResult = 0
VAR game0 = 0
VAR gam0Otvet = "0"
VAR toResetFragments = 0

VAR addEmeralds = "0-0-0"
VAR emeraldsWasAdd = 0

// `purchaseId` is above 0 and unique in the story: a bought choice stays free under it.
=== function paid(button, price, purchaseId) ===
{
- PlatnayaKnopkaOne == NO_BUTTON:
    ~ PlatnayaKnopkaOne = button
    ~ CenaPlatnoiKnopkiOne = price
    ~ numberOfChoiseOne = purchaseId
- PlatnayaKnopkaTwo == NO_BUTTON:
    ~ PlatnayaKnopkaTwo = button
    ~ CenaPlatnoiKnopkiTwo = price
    ~ numberOfChoiseTwo = purchaseId
- else:
    ~ PlatnayaKnopkaThree = button
    ~ CenaPlatnoiKnopkiThree = price
    ~ numberOfChoiseThree = purchaseId
}

// Only the first three buttons can need a stat: each has its own plate.
=== function needs(button, stat, amount) ===
{ button:
- 0:
    ~ VkluchitBtnOneStat = button
    ~ numStatOne = statNumber(stat)
    ~ ColvoStatBtnOne = amount
- 1:
    ~ VkluchitBtnTwoStat = button
    ~ numStatTwo = statNumber(stat)
    ~ ColvoStatBtnTwo = amount
- else:
    ~ VkluchitBtnThreeStat = button
    ~ numStatThree = statNumber(stat)
    ~ ColvoStatBtnThree = amount
}

=== function advert(button) ===
{
- VkluchitBtnOneReklama == NO_BUTTON:
    ~ VkluchitBtnOneReklama = button
- VkluchitBtnTwoReklama == NO_BUTTON:
    ~ VkluchitBtnTwoReklama = button
- else:
    ~ VkluchitBtnThreeReklama = button
}

// When the time is up, the game takes `button`.
=== function timed(button) ===
~ vkluchitTimer = 1
~ kakyaKnopkaTaimer = button

// `number` is its place among the `minigames` of story.yaml, from 0. Leaves 1 (won) or 0 in GameResult.
=== minigame(number, attempts) ===
~ funcMiniGames(1, number, attempts)
~ narrate()
(mini-game)
->->

// The flower game of a story that has `flowers` in story.yaml. Leaves "1" in gam0Otvet for the right order, or "2".
=== flower_game ===
~ game0 = 1
~ narrate()
(flowers)
->->

// Gives emeralds once per player, through a promo code that the server knows.
=== function grant_emeralds(amount, code) ===
~ addEmeralds = "1-{amount}-{code}"

// The game calls this with zeros when a mini-game is over.
=== function funcMiniGames(running, number, attempts) ===
~ MiniGame = running
~ numGame = number
~ NumberOfAttempts = attempts
