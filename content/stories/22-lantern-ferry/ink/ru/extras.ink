// Tess's case file on the passenger with a pulse: the page it was left on (-1 the cover, 0 her own page, k+1
// favourite k) and the section shown there. Each section is "1-" and its photo code once open (1 the first photo,
// 2 both, 3 the second), "0-" before.
VAR WhatLastPage = -1
VAR GGLastSection = 0
VAR GGCaseSection0 = "1-1"
VAR GGSectionName0 = "Бабушкины правила"
VAR GGSectionDescription0 = "Вези их не спеша и никогда не привози обратно. С каждого пассажира — фонарь и серебряная монета. Записывай всех, чтобы остров знал, кого ждать."
VAR GGCaseSection1 = "0-1"
VAR GGSectionName1 = "Пассажир"
VAR GGSectionDescription1 = "Сел у Чаячьих ступеней в одиннадцать, промокший до воротника. Заплатил серебряной монетой, ещё тёплой. Назвался Феликсом Эшдауном — так, будто где-то это прочитал."
VAR GGCaseSection2 = "0-2"
VAR GGSectionName2 = "Человек в высокой шляпе"
VAR GGSectionDescription2 = "Капитан Холлис видел, как длинный человек в высокой шляпе вынес Феликса из катафалка и снёс вниз по ступеням. Он же зажёг его фонарь и сунул ему в руки."
VAR GGCaseSection3 = "0-1"
VAR GGSectionName3 = "Пульс"
VAR GGSectionDescription3 = "Частый и сильный. От его дыхания запотевает стекло, а фонарь горит синим. На бабушкиных снимках мёртвые — туман, а Феликс виден до последней ресницы."
VAR GGCaseSection4 = "0-2"
VAR GGSectionName4 = "«Крейн и сыновья»"
VAR GGSectionDescription4 = "Гробовщики Марроу-Бэй. «Тело подняли», пишет газета. Гроб закрыт, козлы под ним не прогибаются, а если постучать — звенит пустотой."
VAR GGCaseSection5 = "0-3"
VAR GGSectionName5 = "Солеварня Эшдаунов"
VAR GGSectionDescription5 = "Если Феликса похоронят к пятнице, солеварня отойдёт его дяде. Дядя заплатил «Крейну и сыновьям» за месяц вперёд: за одну серебряную монету и один фонарь."
VAR GGCaseSection6 = "0-2"
VAR GGSectionName6 = "Бабушкин рецепт"
VAR GGSectionDescription6 = "Как вернуть живого домой: один мешочек, три оберега, каждый освящён у своего фонаря. Соль — у морского, колокольчик — у ветряного, железный ключ — у воротного. И никогда — серебряную монету."

// The favourites' pages of the case file, and how Tess stands with each.
VAR LoveName = "Сердце"
VAR FriendshipName = "Доверие"
VAR FavoriteCase0 = 0
VAR FavoriteName0 = "Феликс Эшдаун"
VAR FavoriteCaseDescription0 = "Наследник солеварни Эшдаунов; если верить газете, утонул у Чаячьего мыса. Тёплые руки, частый пульс и привычка извиняться перед фонарями."
VAR FelixHeart = "пока нет"
VAR FelixTrust = "незнакомец"
VAR FavoriteCase1 = 0
VAR FavoriteName1 = "Джори"
VAR FavoriteCaseDescription1 = "Сын смотрителя маяка. Не даёт остыть чайнику в фонарной, терпеть не может Чаячьи ступени и прибегает, стоит дважды махнуть фонарём."
VAR JoryHeart = "старый друг"
VAR JoryTrust = "с шести лет"
VAR FavoriteCase2 = 0
VAR FavoriteName2 = "Капитан Холлис"
VAR FavoriteCaseDescription2 = "Утонул в великий шторм сорок лет назад. Каждую ночь садится на паром, каждую ночь платит и никогда не сходит на берег. Жульничает в кости — бабушка предупреждала."
VAR HollisHeart = "как родной дед"
VAR HollisTrust = "только не в кости"

// The lantern yew on the isle: who has a hook there (1 shows one), and what hangs on it.
VAR AmuletTree0 = 0
VAR AmuletTreeDescription0 = "Мод, перевозчица сорок лет. Её соляной узелок висит на самой нижней ветке — чтобы легко было дотянуться и поправить."
VAR AmuletTree1 = 0
VAR AmuletTreeDescription1 = "Капитан Холлис с «Моёвки». Его крючок пустует сорок лет: капитан не желает сходить с лодки."
VAR AmuletTree2 = 0
VAR AmuletTreeDescription2 = "Смотрительница острова. Её лампа висит у самых корней тиса. Никто не помнит, чтобы она гасла, и никто не помнит Смотрительницу молодой."
VAR AmuletTree3 = 0
VAR AmuletTreeDescription3 = "Феликс Эшдаун. Крючок, который тис отрастил за ночь и оставил пустым. Смотрительница говорит, что тис не ошибается — он только спешит."
VAR AmuletTree4 = 0
VAR AmuletTreeDescription4 = "Мистер Крейн. Для него у тиса уже готов крючок — низко, у самых корней, где сыро."
VAR AmuletTree5 = 0
VAR AmuletTreeDescription5 = "Тесс. Высоко, где больше всего света, — маленький новый крючок. Смотрительница говорит, что волноваться не о чем: тис загадывает далеко вперёд."
