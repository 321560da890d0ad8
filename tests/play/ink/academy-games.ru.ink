// Story 23's three games, each path of them, against a small script of their own.
VAR Story23Card0 = 1
VAR Story23Card1 = 1
VAR Story23Card2 = 1
VAR Story23CardName0 = "Цапля"
VAR Story23CardName1 = "Лиса"
VAR Story23CardName2 = "Лев"
VAR Story23CardChosen = ""
VAR WhatItemsName = "Story23Item2-Story23Item3-Story23Item4-Story23Item5-Story23Item6"
VAR Story23Item2 = 0
VAR Story23Item3 = 0
VAR Story23Item4 = 1
VAR Story23Item5 = 0
VAR Story23Item6 = 0
VAR Story23LibRing = 0
VAR Story23LibMouse = 0
VAR Story23LibPage = 0
VAR Story23LibCup = 0
VAR Story23LibSeal = 0
VAR Story23LibCandle = 0
VAR Story23LibPommel = 0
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
~ Story23Card1 = 1
Ещё одна раздача.
-> minigame(0, 1) ->
Карта не выбрана.
Конец.
-> DONE
