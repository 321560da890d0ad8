// Which blanks and line breaks survive glue, tags, functions and strings, and what looking ahead may show.
VAR count = 0
VAR said = ""
-> top

=== top
~ count++
First.
~ count++
{count > 100: never}
~ nothing()
{blank()}
Second # tag
<> glued over a tag?
# before
# and another {count}
Third <>
~ count++
{true:
  <> inside
}
<> {nothing()} <>

still third.
{lines()} then {lines()}
{nested()}.
~ said = lines()
~ said = "{lines()} + {nested()}"
{said}
[{said}] # {lines()}
~ said = "{tagged()}"
A {tagged()} B
{true:
    {false: a|} {nothing()}
}
Last {count}.
~ count = count * 2 % 17
-> offer ->
-> top.again

= again
<- aside
+ {lines()} [  spaced   out  ] {nested()}
  -> top
+ [{tagged()}] -> again
+ (label) Plain <>
  ~ count++
  -> label_count
+ ["{said}"]
  + + -> top
* {count > 3} -> top

= label_count
{again.label} {top} {top.again} {TURNS_SINCE(-> again.label)}
-> top

=== aside
Aside.
* [Aside choice] -> top.label_count
+ ->  top
- -> DONE

=== offer
* [Once] Taken.
* ->
  Fallen back.
+ ->
- ->->

=== function nothing()
~ count += 0

=== function blank()
~ return " "

=== function lines()
one
two
~ return

=== function nested()
~ nothing()
({lines()})
{blank()}

=== function tagged()
word # note
