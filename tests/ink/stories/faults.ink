EXTERNAL absent()
VAR count = 0
VAR text = "ab"
-> DONE

=== divide
Before.
~ count = 5
{1 / (count - 5)}
-> END

=== mismatch
{text > 1}
-> END

=== loop
~ count++
-> loop

=== recursion
{deeper()}
-> END

=== threads
<- threads
-> END

=== doubling
~ text += text
-> doubling

=== gluing
more <>
-> gluing

=== external
{absent()}
-> END

=== unfinished
{count: -> END}
Then nothing.

=== function deeper()
~ count++
~ return deeper()
