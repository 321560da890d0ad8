// Three charms on the tree, the third revealed as the story goes on; amulet-trees.play opens it.
VAR Charm0 = 1
VAR CharmText0 = "A salt knot on the lowest branch."
VAR Charm1 = 2
VAR CharmText1 = "An empty hook, forty years old."
VAR Charm2 = 0
VAR CharmText2 = "A lamp that nobody remembers unlit."

~ place("shore")
The yew stands over the isle.
~ Charm2 = 1
A lamp is lit at its root.
The end.
-> DONE
