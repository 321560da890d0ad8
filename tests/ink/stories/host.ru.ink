INCLUDE host-functions.ink
VAR speaker = "Рассказчик"
VAR chapter = 1
VAR luck = 0.5
VAR title = "Фонарь"
-> gate

=== gate
~ speaker = "Мира"
Ворота открыты.
~ speaker = "Ансель"
~ chapter = 2
{chapter == "3": Третья|Не третья}, {speaker}.
* [Войти] -> hall
* [Уйти] -> END

=== hall
Зал.
-> END
