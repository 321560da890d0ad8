// Where the reader is, and how chapters begin and end.

VAR book = 1
VAR seria = 1
VAR Exit = 0
VAR vkluchitOpisanieGlavi = 0
VAR Sohranenie = 0

// Every chapter opens with this, after its `place` and `play`: it shows the title card. The saved
// start of the chapter is the line spent here.
=== chapter_intro ===
~ vkluchitOpisanieGlavi = 1
~ narrate()
~ forgetGains()
(chapter intro)
->->

// Shows the next line, written "Quotation = source", on the epigraph panel.
=== function epigraph() ===
~ vkluchitOpisanieGlavi = 2
~ narrate()

// Ends the chapter and names the one that follows.
=== end_chapter(nextBook, nextChapter) ===
~ Exit = 1
~ narrate()
~ book = nextBook
~ seria = nextChapter
(end of chapter)
->->

=== end_story ===
~ Exit = 2
~ narrate()
(end of story)
-> END

// A stat's gain as the end screen prints it.
=== function signed(amount) ===
{ amount > 0:
    ~ return "+{amount}"
}
~ return "{amount}"
