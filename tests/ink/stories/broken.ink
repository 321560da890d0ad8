// Declares none of the variables that the included file uses.
INCLUDE host-functions.ink
