VAR line = 0
~ place("beacon")
- (next)
~ line++
Line {line}.
-> next
