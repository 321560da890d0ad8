~ place("beacon")
Вдоль берега горят восемь огней.
-> ask_name(0) ->
~ raise("glory", 3)
Девятый — твой.
-> end_chapter(1, 2) ->

~ place("long_hall")
~ hero("neutral")
Я пришла одна.
Меня зовут {Gven}.
Выслушайте меня.
Опустите секиры.
-> end_story
