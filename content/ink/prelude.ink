// Every story is compiled behind this prelude. It declares each variable and function that the game
// reads or calls, at its rest value, and the helpers that scripts use to set them.
//
// A function helper (`~ place("harbour")`) stands before the line that it applies to.
// A tunnel helper (`-> interlude(...) ->`) hands the screen to the game and spends a line that the
// player never sees; follow it with a line of text, so that choices have a box to stand under.
//
// The lookups `placeNumber`, `trackNumber`, `speakerName` and so on come from the story's story.yaml, which
// also decides whether prelude/indexed-wardrobe.ink or prelude/plain-wardrobe.ink follows.
INCLUDE prelude/speech.ink
INCLUDE prelude/stage.ink
INCLUDE prelude/camera.ink
INCLUDE prelude/choices.ink
INCLUDE prelude/wardrobe.ink
INCLUDE prelude/chapters.ink
