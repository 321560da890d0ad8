// Played under other stories' numbers. The tests set the variables that a line is to carry.
VAR toBook = 1
VAR toChapter = 2
VAR atEndOfEdition = 0
VAR CallPhone = 0
VAR littleFinger = 0
VAR Ignas = "IgnaceSink_13"
~ place("ring")
First.
Second.
{atEndOfEdition: -> JulyUpdateFix}
Third.
Fourth.
Fifth.
Sixth.
Last.
-> end_chapter(toBook, toChapter) ->
Next chapter.
And on.
-> DONE

=== JulyUpdateFix ===
~ atEndOfEdition = JulyUpdateFix
~ place("shore")
~ vkluchitOpisanieGlavi = 1
(chapter intro)
-> DONE

=== WHWBook2Chap7 ===
The added chapter.
-> DONE
