~ place("beacon")
~ play("northern_air")
-> chapter_intro ->
Вдоль берега горят восемь огней, а море пусто.
~ say("eyvind", "sad")
Хранительница. Не зажигай девятый.
~ hero("angry")
Назови хоть одну причину, Ворон.
-> end_chapter(1, 2) ->

~ place("long_hall")
-> chapter_intro ->
~ say("brenna", "neutral")
Что ж, говори. Пока не догорит это полено.
-> end_story
