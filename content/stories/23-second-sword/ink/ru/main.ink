INCLUDE 1-1-trial.ink
INCLUDE 2-1-second-sword.ink
INCLUDE games.ink

// Mara came to the library with Ilse, rather than after her.
VAR maraCame = false

// The inventory: what Ilse holds ("0" not held), each with its description; the pictures are Story23ItemSprite0 and
// on. The special items have slots of their own.
VAR Story23Item0 = 1
VAR Story23ItemDescription0 = "Письмо о зачислении Мары: я переписала его при свече, как могла подделав её почерк. Печать настоящая — я сняла её с банки отцовского айвового варенья."
VAR Story23Item1 = 0
VAR Story23ItemDescription1 = "Ключ от комнаты под крышей. Один ключ, одна комната, один курсант в списке — и две подушки, о которых Кит, по его словам, ничего не знает."
VAR Story23Item2 = 0
VAR Story23ItemDescription2 = "Учебная рапира со стойки академии, с затупленным остриём. Кит говорит, её ломали дважды и оба раза прощали."
VAR Story23Item3 = 0
VAR Story23ItemDescription3 = "Фехтовальная маска с заштопанной сеткой. Под ней никто не отличит одну Велл от другой, в этом-то и весь смысл."
VAR Story23Item4 = 0
VAR Story23ItemDescription4 = "Перчатка на левую руку из старой кожи, задубевшей от чужой работы. Она впору мне, впору Маре и больше никому в зале."
VAR Story23Item5 = 0
VAR Story23ItemDescription5 = "Синий мел для клинка. Натрёшь остриё — и каждый укол оставит след, с которым не поспоришь."
VAR Story23Item6 = 0
VAR Story23ItemDescription6 = "Потайной фонарь со сдвижной заслонкой — чтобы ходить туда, где уже погасили свечи."
VAR Story23Item7 = 0
VAR Story23ItemDescription7 = "Ключ от библиотеки, ещё тёплый из кармана Кита. Он отдал его, хотя я не просила, и всё это время смотрел в сторону."
VAR Story23ItemSpecial0 = 0
VAR Story23ItemDescriptionSpecial0 = "Вторая шпага святой Изольды: простой клинок с двумя рукоятями, одна над другой, для двух рук, которые принадлежат не одному человеку."
VAR Story23ItemSpecial1 = 1
VAR Story23ItemDescriptionSpecial1 = "Половинка серебряного медальона. Вторая у Мары. Вместе они показывают маму, порознь — каждую из нас."
VAR Story23ItemSpecial2 = 0
VAR Story23ItemDescriptionSpecial2 = "Печать мастера Ансельма, одолженная на одну ночь. С ней курсант может пройти куда угодно в академии, даже туда, где погасили свечи."

// The map of the academy: each section "0" unknown, "1" been there, "2" heard of, with its name and description.
VAR MapSection0 = 1
VAR MapSectionName0 = "Ворота"
VAR MapSectionDescription0 = "Две скрещённые шпаги над железной решёткой и девиз: шпага — это вопрос. Мы с Марой пришли сюда в одно утро, каждая под именем другой."
VAR MapSection1 = 2
VAR MapSectionName1 = "Большой фехтовальный зал"
VAR MapSectionDescription1 = "Высокие окна, стойки с клинками и расписной круг, где проходят поединки. Владения мастера Ансельма: здесь не плачут."
VAR MapSection2 = 0
VAR MapSectionName2 = "Комната под крышей"
VAR MapSectionDescription2 = "Одна кровать, один стол, одно круглое окно на город. Книга курсанта живёт на столе и заглядывает нам через плечо."
VAR MapSection3 = 0
VAR MapSectionName3 = "Оружейная"
VAR MapSectionDescription3 = "Царство Кита за фехтовальным залом: масло, железо и лампа, которая никогда не гаснет до конца. Стойки уходят дальше, чем позволяет стена."
VAR MapSection4 = 0
VAR MapSectionName4 = "Библиотека основательницы"
VAR MapSectionDescription4 = "Полки до самого свода, лестница, по которой никто не лазает, и портрет святой Изольды между двумя свечами. После заката вход запрещён."
VAR MapSection5 = 0
VAR MapSectionName5 = "Старая башня"
VAR MapSectionDescription5 = "Здесь жили близнецы, основавшие академию. Башню заперли двести лет назад, а замок смазали на прошлой неделе."

// The cadet's book: its sections ("1-" and the photo code when open), the page and section last open, and the
// favourites' pages with how Ilse stands with each.
VAR GGCaseSection0 = "1-1"
VAR GGSectionName0 = "Книга курсанта"
VAR GGSectionDescription0 = "Переплёт из синей кожи, на нём вытиснено одно имя. Всё, чему учится курсантка, книга записывает сама, её почерком, и никогда не ошибается в том, что та усвоила."
VAR GGCaseSection1 = "0-2"
VAR GGSectionName1 = "Первая защита"
VAR GGSectionDescription1 = "Остриё вверх, кисть свободна, вес на задней ноге. Взята дважды в первый же день двумя курсантками, которые в списке значатся одной."
VAR GGCaseSection2 = "0-1"
VAR GGSectionName2 = "Шаг-эхо"
VAR GGSectionDescription2 = "Шаг вперёд, шаг назад — и клинок приходит на вдох позже тебя. Книга пишет, что когда-то его разучивали здесь парами, а потом — больше никогда."
VAR GGCaseSection3 = "0-3"
VAR GGSectionName3 = "Вторая шпага"
VAR GGSectionDescription3 = "Не клинок, а та, что фехтует рядом с тобой. Основательниц было две, а подписывались они одним именем."
VAR GGLastSection = 0
VAR WhatLastPage = -1
VAR LoveName = "Сердце"
VAR FriendshipName = "Доверие"
VAR FavoriteCase0 = 0
VAR FavoriteName0 = "Теодор Марр"
VAR FavoriteCaseDescription0 = "Чемпион третьего курса. Ему никогда не говорили «нет», и когда мы сказали это дважды за одно утро, он оскорбился всерьёз."
VAR TeodorLove = 0
VAR TeodorFriendship = 0
VAR FavoriteCase1 = 0
VAR FavoriteName1 = "Кит"
VAR FavoriteCaseDescription1 = "Смотрит за оружейной, штопает маски, выставляет счета за клинки. Видит всё, а записывает только то, что нужно."
VAR KitLove = 0
VAR KitFriendship = 0
VAR FavoriteCase2 = 0
VAR FavoriteName2 = "Мара"
VAR FavoriteCaseDescription2 = "Моя сестра, старше меня на одиннадцать минут. Хотела виолончель, пришла за шпагой и до сих пор не делится последней сливой."
VAR MaraLove = 3
VAR MaraFriendship = 2

-> the_entrance_trial
