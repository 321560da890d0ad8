// Madame Minute, the fortune automaton that Hester built: the tokens left, the cards she can deal, and those dealt,
// each followed by "===".
VAR Prediction = 0
VAR AttemtsAvailablePrediction = "Жетонов осталось:"
VAR TextInfoPrediction = "Мадам Минутка сидит в стеклянной будке у ворот ярмарки: латунная гадалка с заводным веером. Её собрала мама. Один жетон — и она сдаёт вам карту того, что будет. Одну и ту же карту она дважды не сдаёт."
VAR TextYoursPrediction = "Мадам Минутка сдаёт вам карту"
VAR Opened_Prediction = ""
VAR Prediction_Description0 = "Лампа. То, что упало тридцать лет назад, ещё не долетело. Кто-то окажется под ней, и не обязательно вы."
VAR Prediction_Description1 = "Кости. Тому, кто ни разу не отказался от игры, предложат партию, которую он не сумеет сосчитать."
VAR Prediction_Description2 = "Страница. То, что вырезано, съели не мыши. Читайте сидя."
VAR Prediction_Description3 = "Роза. Тот, у кого нет голоса, скажет одно слово, и это будет ваше имя."
VAR Prediction_Description4 = "Канат. Падение — это падение, только если внизу никто не ждёт."
VAR Prediction_Description5 = "Солнце. Сорок один человек зажмурится от того, о чём давно забыл."
VAR Prediction_Description6 = "Ключ. Часы без замочной скважины заводят иначе. Хлопайте."
VAR Prediction_Description7 = "Дорога. Вам предложат шляпу и дорогу, мастерскую и дом. Оба ответа идут точно."

// The page of favourites: who has come into the story, and what Nell has made of them.
VAR Lucan_turnOn = 0
VAR Lucan_name = "Лукан"
VAR Lucan_description = "Воздушный гимнаст цирка мадам Одиль. Тридцать лет нарочно не касается земли. Вошёл через окно и, наверное, через него же уйдёт."
VAR Silvio_turnOn = 0
VAR Silvio_name = "Сильвио"
VAR Silvio_description = "Мим труппы. Говорит печатными карточками, а когда они кончаются — сложенной бумагой. Он молчит, но слышит."
VAR Poppy_turnOn = 0
VAR Poppy_name = "Поппи"
VAR Poppy_description = "Клоунесса. Носит на руках пони, печёт пироги с угрём и считает до двадцати за нарисованной улыбкой, чтобы не заплакать."
VAR Odile_turnOn = 0
VAR Odile_name = "Мадам Одиль"
VAR Odile_description = "Хозяйка манежа. Тридцать лет назад одолжила час и с тех пор держит в нём всю труппу. Платит изумрудами, споротыми с собственной манжеты."
VAR Tally_turnOn = 0
VAR Tally_name = "Господин Тэлли"
VAR Tally_description = "Подбирает то, что люди роняют: приёмные, проповеди, почти весь мой апрель. Не спешит, ничего не тратит зря и ни разу не простил долга."
VAR Pippa_description = "Дочь Эстер. Чинит часы, уговаривает будильники. Ещё не потеряла ни одних часов и начинать не собирается."

// The gallery of favourites, in the order of the page: how Nell stands with each, in love and in friendship.
VAR Story24Favorite0 = 0
VAR Story24NameFavorite0 = "Лукан"
VAR Story24NpcLove0 = "Флирт"
VAR Story24NpcFriendship0 = "Едва знакомы"
VAR Story24SpriteFavorite0 = "stories/24/art/cast/lucan/portrait"
VAR Story24Favorite1 = 0
VAR Story24NameFavorite1 = "Сильвио"
VAR Story24NpcLove1 = "Невысказанное"
VAR Story24NpcFriendship1 = "Едва знакомы"
VAR Story24SpriteFavorite1 = "stories/24/art/cast/silvio/portrait"
VAR Story24Favorite2 = 0
VAR Story24NameFavorite2 = "Поппи"
VAR Story24NpcLove2 = "Под её крылом"
VAR Story24NpcFriendship2 = "Едва знакомы"
VAR Story24SpriteFavorite2 = "stories/24/art/cast/poppy/portrait"
VAR Story24Favorite3 = 0
VAR Story24NameFavorite3 = "Мадам Одиль"
VAR Story24NpcLove3 = "Работодательница"
VAR Story24NpcFriendship3 = "Держит дистанцию"
VAR Story24SpriteFavorite3 = "stories/24/art/cast/odile/portrait"
VAR Story24Favorite4 = 0
VAR Story24NameFavorite4 = "Господин Тэлли"
VAR Story24NpcLove4 = "Кредитор"
VAR Story24NpcFriendship4 = "Никакой"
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
    ~ Story24NpcLove0 = "Влюблённые"
    ~ Story24NpcLove1 = "Просто друзья"
- SILVIO:
    ~ Story24NpcLove0 = "Просто друзья"
    ~ Story24NpcLove1 = "Влюблённые"
}
~ temp troupe = "Едва знакомы"
{
- TroupeSpirit >= 3:
    ~ troupe = "Семья"
- TroupeSpirit >= 1:
    ~ troupe = "Друзья"
}
~ Story24NpcFriendship0 = troupe
~ Story24NpcFriendship1 = troupe
~ Story24NpcFriendship2 = troupe
{
- forgaveOdile:
    ~ Story24NpcLove3 = "Прощена"
    ~ Story24NpcFriendship3 = "Чай на двоих"
- page_ninety:
    ~ Story24NpcLove3 = "Всё знала"
}
{
- owesYear:
    ~ Story24NpcLove4 = "Ваш работодатель"
    ~ Story24NpcFriendship4 = "Оттаивает"
- the_die_is_even || the_die_is_odd:
    ~ Story24NpcLove4 = "Квиты"
}
