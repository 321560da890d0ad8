-> first

=== first ===
~ place("workshop")
~ play("workshop")
-> chapter_intro ->
В маминой мастерской двести шесть часов, и они ещё ни разу ни в чём не сошлись.
~ melody("thirteen_chimes")
Сегодня все они бьют тринадцать.
~ hero("surprised")
Так они ещё не ошибались.
~ say("lucan", "sly")
На этот раз они правы. Можно войти? Ваш карниз уже, чем кажется.
* [Открыть окно]
    ~ raise("clown", 1)
    ~ hero("joy")
    Вытирайте ноги. Об воздух, надо полагать.
* [Подождать и посмотреть]
    ~ narrate()
    Он просовывает под раму билет.
-
~ place("fairground")
~ play("circus_waltz")
~ narrate()
На закате поле за гаванью было пустым. Теперь — нет.
~ cutscene("arrival")
~ say("poppy", "joy")
Ты, должно быть, часовщица. Ужинала?
-> end_chapter(1, 2) ->

~ place("ring")
-> chapter_intro ->
~ say("odile", "neutral")
Наши часы заводятся от аплодисментов.
А публика в последнее время притихла.
Совсем притихла.
-> end_story
