~ place("ring")
The mirror waits.
-> shop("start") ->
Dressed.
-> shop("faces") ->
Face {numFace}.
-> shop("faces") ->
Kept.
The end.
-> DONE
