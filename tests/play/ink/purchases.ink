VAR wanted = ""
Opening.
-> shop("start") ->
Dressed.
-> shop(wanted) ->
Served.
-> DONE
