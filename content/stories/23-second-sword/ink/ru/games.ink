// The three games of the second chapter, each a short scene that the game plays within.

// The master's hand: card i is still in it while Story23Card i is not 0, and its emblem is Story23CardName i. The draw
// leaves the drawn card's variable in Story23CardChosen.
VAR Story23Card0 = 1
VAR Story23CardName0 = "Цапля"
VAR Story23Card1 = 1
VAR Story23CardName1 = "Лиса"
VAR Story23Card2 = 1
VAR Story23CardName2 = "Лев"
VAR Story23CardChosen = ""
// The armoury: the bag's variables of what lies there, in the order the game lays them out.
VAR WhatItemsName = "Story23Item2-Story23Item3-Story23Item4-Story23Item5-Story23Item6"
// The library: 1 for each thing that a tap has turned up. The first four were the founder's.
VAR Story23LibRing = 0
VAR Story23LibMouse = 0
VAR Story23LibPage = 0
VAR Story23LibCup = 0
VAR Story23LibSeal = 0
VAR Story23LibCandle = 0
VAR Story23LibPommel = 0

=== game_card_choice ===
~ say("anselm", "sly")
Три карты рубашкой вверх в руке мастера. На каждой одно имя, и чьё — я не скажу.
~ hero("neutral")
Я протягиваю руку. Его пальцы чуть шире раскрывают веер, будто карты ждали именно меня.
-> minigame(0, 1) ->
{
- Story23CardChosen == "Story23Card2":
    ~ say("anselm", "sly")
    Лев. Марр, курсант. Каждый год кто-то вытягивает не ту карту, и в этом году вытянули самого чемпиона.
    ~ say("teodor", "joy")
    Наконец-то. Зимний поединок, Велл. Приводи ту из вас, что фехтует лучше после ужина.
- Story23CardChosen == "Story23Card1":
    ~ say("anselm", "neutral")
    Лиса. Бригид Саллоу с третьего курса: фехтует левой, пока не начнёт проигрывать, а потом правой.
    ~ hero("sly")
    Одна фехтовальщица, а на деле две. С этим я, пожалуй, справлюсь.
- else:
    ~ say("anselm", "tender")
    Цапля. Старый Фенник, что учит первокурсников стоять неподвижно. Он тридцать лет не проигрывал ни одного боя.
    ~ hero("surprised")
    Потому что тридцать лет ни одного и не провёл, мастер?
}
->->

=== game_item_search ===
~ narrate()
В оружейной пахнет маслом и холодным железом. Фонарь Кита стоит на верстаке, а стойки уходят дальше, чем позволяет стена.
~ hero("neutral")
Маска, перчатка, мел для клинка, что-нибудь, чем светить. Что я вынесу, Кит завтра запишет.
-> minigame(1, 3) ->
{
- Story23Item3 == 1 && Story23Item4 == 1:
    ~ hero("joy")
    Маска и перчатка, по одной на каждую. Кто встретит нас этой ночью в темноте, встретит Мару Велл — дважды.
- Story23Item3 == 1 || Story23Item4 == 1:
    ~ hero("neutral")
    Половина маскарада — тоже маскарад. Маре останется темнота.
- else:
    ~ hero("sly")
    Ни маски, ни перчатки. Если спросят, я просто курсантка, которой захотелось пить и которая заблудилась по дороге на кухню.
}
{
- Story23Item6 != 1:
    ~ say("kit", "sly")
    А то единственное, за чем пришла, ты забыла. Держи. Фонарь не считается взятым взаймы, если я сам его отдаю.
    ~ Story23Item6 = 1
- else:
    ~ say("kit", "neutral")
    Заслонку не открывай, пока не минуешь сторожку привратника. Он спит, но не так уж крепко.
}
->->

=== game_location_search ===
~ say("mara", "neutral")
Ты берёшь полки, я — портрет. Всё, чего курсант не тронул бы, — трогай.
~ narrate()
Мы ищем при свечах, каждая у своей стены, как когда-то искали по всему дому мамины рождественские тайники.
-> minigame(2, 3) ->
{
- GameResult >= 2:
    ~ say("mara", "joy")
    {GameResult} её вещи с трёх попыток. Она хотела, чтобы её нашли, Ильза. Только не вежливые.
- GameResult == 1:
    ~ say("mara", "neutral")
    Одна её вещь, а остальное — библиотечное. Для той, что хотела, чтобы её нашли, она неплохо спряталась.
- else:
    ~ say("mara", "sad")
    Чашка, огарок и мышь со своим мнением. Четыреста лет — и ни одной её вещи там, куда заглянул бы курсант.
}
{
- Story23LibPage == 1:
    ~ hero("surprised")
    Этот вырванный лист написан её рукой, я уверена. Два слова: загляни за.
- else:
    ~ hero("neutral")
    Значит, осталось одно место, которого не тронул бы ни один курсант. За ней.
}
->->
