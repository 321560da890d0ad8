// Телефон в кармане Веры. Игра читает эти переменные после каждой строки; правила звонка и переписки
// описаны в docs/authoring.md.
VAR PhoneTurnOn = 0
VAR CallPhone = 0
VAR SmsPhone = 0
VAR CallResult = 0
VAR WhenGGCall = 0
VAR NumberRingtone = "0"
VAR NumberRingtoneSms = "0"
VAR NumberWallpapers = "0"
VAR NameCall = ""
VAR WhatDataSmsGet = ""
VAR TimeInMobile = "23:58"

// Сообщения: по записи на каждый контакт.
VAR NamesInContacts = "Марта-Лиам-Номер 19"
VAR NpcDataSms0 = ""
VAR NpcDataSms1 = ""
VAR NpcDataSms2 = ""
VAR WhoCalledEarlier = ""

// Избранное: кто доверяет Вере и насколько.
VAR AllFavoritesNames = "Марта-Лиам-Ада Лорн"
VAR SwitchFavoritesNames = "1-0-0"
VAR FavoriteLove0 = 2
VAR FavoriteLove1 = 0
VAR FavoriteLove2 = -1
VAR FavoriteDescription0 = "Тридцать один год служит экономкой в «Меридиане». У неё до сих пор есть ключ от каждого номера, и она до сих пор гладит фартук. Это она устроила Веру на работу — и не говорит зачем."
VAR FavoriteDescription1 = "Сын владельца. Хочет открыть отель к весне и каждую ночь пишет об этом своим четырёмстам подписчикам. Сам он не провёл здесь ни одной ночи."
VAR FavoriteDescription2 = "Заселилась в девятнадцатый номер девятого ноября 1999 года. О том, что она выехала, в журнале ничего нет."

// Журнал постояльцев, как Вера его переписала.
VAR GuestNames = "Ада Лорн-Майор Квилл-Близнецы Фенн"
VAR GuestSeen = "0-1-1"
VAR GuestRoom0 = "19"
VAR GuestRoom1 = "4"
VAR GuestRoom2 = "11 или 12"
VAR GuestNote0 = "Приехала последним поездом, заплатила наличными за одну ночь и попросила номер с вывеской за окном. В полночь пила чай. Больше ничего не записано."
VAR GuestNote1 = "Двадцать зим подряд жил здесь и каждое утро жаловался на батареи. Забыл трость — она до сих пор стоит за стойкой."
VAR GuestNote2 = "Две сестры каждую ночь менялись номерами, чтобы горничные не знали, кто из них кто. Они последними выехали перед закрытием."

// Лента Лиама и ответы на его посты.
VAR LiamTwit0 = ""
VAR LiamTwit0Answer0 = ""
VAR LiamTwit1 = ""
VAR LiamTwit1Answer0 = ""
VAR LiamTwit1Answer1 = ""
VAR LiamTwit2 = ""
VAR Like0 = "41"
VAR Like0Answer0 = "2"
VAR Like1 = "87"
VAR Like1Answer0 = "0"
VAR Like1Answer1 = "12"
VAR Like2 = "310"

// Путеводитель по отелю: по карточке на каждое место, где побывала Вера.
VAR GuidDescription0 = ""
VAR GuidDescription1 = ""
VAR GuidDescription2 = ""
VAR GuidDescription3 = ""
VAR LastDescriptionNumber = 0
VAR guideNews = "0"

// На следующей строке звонит телефон; строка после звонка может спросить `CallResult`.
=== call_from(caller) ===
~ NameCall = caller
~ WhenGGCall = 0
~ CallPhone = 1
(входящий звонок)
->->

// Звонит сама Вера: такой вызов не отклонить.
=== call_to(callee) ===
~ NameCall = callee
~ WhenGGCall = 1
~ CallPhone = 1
(исходящий звонок)
->->

// На последней строке принятого звонка.
=== function hang_up() ===
~ CallPhone = 2

// Открывает переписку с `sender`, которая хранится в переменной с именем `record`.
=== chat_with(sender, record) ===
~ NameCall = sender
~ WhatDataSmsGet = record
~ SmsPhone = 1
(сообщение)
->->

// Строку прямо перед выбором переписка не показывает, поэтому там стоит эта.
=== chat_choice ===
(выбор)
->->

=== end_chat ===
~ SmsPhone = 2
(конец переписки)
->->

=== function log_call(caller, time) ===
{ WhoCalledEarlier == "":
    ~ WhoCalledEarlier = caller + "-" + time
- else:
    ~ WhoCalledEarlier = WhoCalledEarlier + "&&" + caller + "-" + time
}
