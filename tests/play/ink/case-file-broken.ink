// A script that gives the case file and the amulet trees almost nothing of what they read: no places to keep, a
// section open without its photos, a stored section beyond the open ones, and no texts.
VAR GGLastSection = 4
VAR GGCaseSection0 = "1-x"
VAR FavoriteCase0 = 1
VAR FavoriteCase1 = 1
VAR Charm0 = 1

~ place("shore")
Nothing is written down.
The end.
-> DONE
