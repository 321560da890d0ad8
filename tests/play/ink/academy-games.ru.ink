// Story 23's three games on each of their paths, and the story's own scenes around them on the outcomes that the
// story's playtest does not reach.
INCLUDE ../../../content/stories/23-second-sword/ink/ru/games.ink
VAR Story23Item2 = 0
VAR Story23Item3 = 0
VAR Story23Item4 = 1
VAR Story23Item5 = 0
VAR Story23Item6 = 0
~ place("salle")
~ narrate()
Карты.
-> minigame(0, 1) ->
Выбрано: {Story23CardChosen}.
Снова карты.
-> minigame(0, 1) ->
Выбрано: {Story23CardChosen}.
Осталась одна карта.
-> minigame(0, 1) ->
Выбрано: {Story23CardChosen}.
Карт не осталось.
-> minigame(0, 1) ->
Выбрано: {Story23CardChosen}.
Оружейная.
-> minigame(1, 2) ->
Найдено {Story23Item2}{Story23Item3}{Story23Item4}{Story23Item5}{Story23Item6}.
~ Story23Item6 = 1
Последняя вещь.
-> minigame(1, 3) ->
Найдено {Story23Item2}{Story23Item3}{Story23Item4}{Story23Item5}{Story23Item6}.
Пустая комната.
-> minigame(1, 3) ->
Найдено {GameResult}.
Библиотека.
-> minigame(2, 3) ->
Найдено {GameResult}: {Story23LibRing}{Story23LibMouse}{Story23LibPage}{Story23LibCup}{Story23LibSeal}{Story23LibCandle}{Story23LibPommel}.
Рука мастера из истории.
~ Story23Card0 = 1
~ Story23Card1 = 1
~ Story23Card2 = 1
-> game_card_choice ->
-> game_card_choice ->
~ narrate()
Оружейная из истории.
~ Story23Item3 = 0
~ Story23Item4 = 0
~ Story23Item5 = 0
~ Story23Item6 = 0
-> game_item_search ->
~ narrate()
Библиотека из истории.
-> game_location_search ->
~ narrate()
~ Story23Card1 = 1
Ещё одна раздача.
-> minigame(0, 1) ->
Карта не выбрана.
Конец.
-> DONE
