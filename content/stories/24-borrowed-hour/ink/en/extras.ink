// Madame Minute, the fortune automaton that Hester built: the tokens left, the cards she can deal, and those dealt,
// each followed by "===".
VAR Prediction = 0
VAR AttemtsAvailablePrediction = "Tokens left:"
VAR TextInfoPrediction = "Madame Minute sits in a glass booth by the fairground gate, a brass fortune-teller with a clockwork fan. Mother built her. One token, and she deals you a card of what is to come. She never deals the same card twice."
VAR TextYoursPrediction = "Madame Minute deals you a card"
VAR Opened_Prediction = ""
VAR Prediction_Description0 = "The Lamp. What fell thirty years ago has not finished falling. Somebody will be underneath it, and it need not be you."
VAR Prediction_Description1 = "The Die. A man who has never refused a game will be asked to play one he cannot count."
VAR Prediction_Description2 = "The Page. What was cut out was not eaten by mice. Read it sitting down."
VAR Prediction_Description3 = "The Rose. Someone without a voice will say one word, and it will be your name."
VAR Prediction_Description4 = "The Wire. A fall is only a fall if nobody is waiting at the bottom."
VAR Prediction_Description5 = "The Sun. Forty-one people will squint at something they had forgotten was there."
VAR Prediction_Description6 = "The Key. A clock without a keyhole is wound by other means. Clap."
VAR Prediction_Description7 = "The Road. You will be offered a hat and a road, a shop and a home. Both answers keep good time."

// The page of favourites: who has come into the story, and what Nell has made of them.
VAR Lucan_turnOn = 0
VAR Lucan_name = "Lucan"
VAR Lucan_description = "Flies for Madame Odile's Circus, and has not touched the ground in thirty years, on purpose. Came in by the window. Will probably leave by it."
VAR Silvio_turnOn = 0
VAR Silvio_name = "Silvio"
VAR Silvio_description = "The troupe's mime. He talks in printed cards and, when he runs out, in folded paper. Silent, he says, not deaf."
VAR Poppy_turnOn = 0
VAR Poppy_name = "Poppy"
VAR Poppy_description = "The clown. Carries ponies, bakes eel pies, and counts to twenty behind her painted grin so as not to cry."
VAR Odile_turnOn = 0
VAR Odile_name = "Madame Odile"
VAR Odile_description = "Ringmistress. Borrowed an hour thirty years ago and has kept the whole troupe in it since. Pays in emeralds, unpicked from her own cuff."
VAR Tally_turnOn = 0
VAR Tally_name = "Mr Tally"
VAR Tally_description = "Gathers what people drop: waiting rooms, sermons, most of my April. Never early, never wasteful, and he has never forgiven a debt."
VAR Pippa_description = "Hester's daughter. Clocks mended, watches reasoned with. Has never lost a clock yet, and does not mean to start."

// The gallery of favourites, in the order of the page: how Nell stands with each, in love and in friendship.
VAR Story24Favorite0 = 0
VAR Story24NameFavorite0 = "Lucan"
VAR Story24NpcLove0 = "Flirting"
VAR Story24NpcFriendship0 = "Just met"
VAR Story24SpriteFavorite0 = "stories/24/art/cast/lucan/portrait"
VAR Story24Favorite1 = 0
VAR Story24NameFavorite1 = "Silvio"
VAR Story24NpcLove1 = "Unspoken"
VAR Story24NpcFriendship1 = "Just met"
VAR Story24SpriteFavorite1 = "stories/24/art/cast/silvio/portrait"
VAR Story24Favorite2 = 0
VAR Story24NameFavorite2 = "Poppy"
VAR Story24NpcLove2 = "Under her wing"
VAR Story24NpcFriendship2 = "Just met"
VAR Story24SpriteFavorite2 = "stories/24/art/cast/poppy/portrait"
VAR Story24Favorite3 = 0
VAR Story24NameFavorite3 = "Madame Odile"
VAR Story24NpcLove3 = "Employer"
VAR Story24NpcFriendship3 = "Keeps her distance"
VAR Story24SpriteFavorite3 = "stories/24/art/cast/odile/portrait"
VAR Story24Favorite4 = 0
VAR Story24NameFavorite4 = "Mr Tally"
VAR Story24NpcLove4 = "Creditor"
VAR Story24NpcFriendship4 = "None whatever"
VAR Story24SpriteFavorite4 = "stories/24/art/cast/tally/portrait"
VAR LastFavoriteChoosed = ""

// Brings the extras up to date with the story so far. It reads only what the story already keeps, so that a reader
// who was part-way through before there were extras catches up at the next call.
=== function extras_now() ===
{ the_limping_clock && Prediction == 0 && Opened_Prediction == "":
    ~ Prediction = 2
}
~ Lucan_turnOn = 1
~ Story24Favorite0 = 1
{ fairground_at_thirteen:
    ~ Silvio_turnOn = 1
    ~ Poppy_turnOn = 1
    ~ Story24Favorite1 = 1
    ~ Story24Favorite2 = 1
}
{ the_limping_clock:
    ~ Odile_turnOn = 1
    ~ Tally_turnOn = 1
    ~ Story24Favorite3 = 1
    ~ Story24Favorite4 = 1
}
{ sweetheart:
- LUCAN:
    ~ Story24NpcLove0 = "Sweethearts"
    ~ Story24NpcLove1 = "Just friends"
- SILVIO:
    ~ Story24NpcLove0 = "Just friends"
    ~ Story24NpcLove1 = "Sweethearts"
}
~ temp troupe = "Just met"
{
- TroupeSpirit >= 3:
    ~ troupe = "Family"
- TroupeSpirit >= 1:
    ~ troupe = "Friends"
}
~ Story24NpcFriendship0 = troupe
~ Story24NpcFriendship1 = troupe
~ Story24NpcFriendship2 = troupe
{
- forgaveOdile:
    ~ Story24NpcLove3 = "Forgiven"
    ~ Story24NpcFriendship3 = "Tea for two"
- page_ninety:
    ~ Story24NpcLove3 = "She knew all along"
}
{
- owesYear:
    ~ Story24NpcLove4 = "Your employer"
    ~ Story24NpcFriendship4 = "Warming up"
- the_die_is_even || the_die_is_odd:
    ~ Story24NpcLove4 = "Quits"
}
