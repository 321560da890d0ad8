-> ticket_after_midnight

=== ticket_after_midnight ===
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
~ hero("neutral")
Вообще-то здесь второй этаж.
* [Открыть окно]
    ~ raise("clown", 1)
    ~ hero("joy")
    Вытирайте ноги. Об воздух, надо полагать.
* [Подождать и посмотреть]
    ~ raise("mime", 1)
    ~ narrate()
    Он держится целую минуту, а потом просовывает под раму билет.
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
Наши часы заводятся от аплодисментов, а публика в последнее время притихла.
-> end_chapter(1, 3) ->

~ place("counting_house")
~ play("collector")
-> chapter_intro ->
~ say("tally", "sly")
Одна кость, один бросок. Я не жульничаю. Ни разу не понадобилось.
-> end_chapter(2, 1) ->

~ place("shore")
~ play("sunrise")
-> chapter_intro ->
Часы наконец бьют один раз, и встаёт солнце.
-> end_story
