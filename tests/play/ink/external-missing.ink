// A script that calls an external function with no Ink body, which the game does not provide: the content build
// refuses such a story, and the game meets it only from elsewhere.
EXTERNAL beep()
~ place("beacon")
A quiet hall.
~ beep()
After the beep.
-> DONE
