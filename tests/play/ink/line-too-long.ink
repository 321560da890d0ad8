// A line far longer than a text box holds, which no story may have: the content build warns of it.
~ place("ring")
A short line first.
The ring holds its breath while the lamps are lit one by one, and every face in the stands turns toward the sawdust, waiting for the first fall. The ring holds its breath while the lamps are lit one by one, and every face in the stands turns toward the sawdust, waiting for the first fall. The ring holds its breath while the lamps are lit one by one, and every face in the stands turns toward the sawdust, waiting for the first fall. The ring holds its breath while the lamps are lit one by one, and every face in the stands turns toward the sawdust, waiting
-> DONE
