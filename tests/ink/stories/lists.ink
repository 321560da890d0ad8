// Lists and their operators.
LIST Colours = red, (green), blue, violet = 7
LIST Sizes = (small), medium, (large)
LIST Moods = calm, red_faced
VAR bag = ()
VAR mixed = (red, small, blue)
VAR one = medium
- (top)
{Colours}; {Sizes}; [{Moods}]; [{bag}]; {mixed}; {one}
{LIST_COUNT(mixed)} {LIST_MIN(mixed)} {LIST_MAX(mixed)} {LIST_VALUE(mixed)} {LIST_VALUE(bag)}
{LIST_ALL(mixed)}; {LIST_INVERT(mixed)}; {LIST_ALL(Moods)}; {LIST_ALL(bag)}; {LIST_INVERT(one)}
{mixed ? red} {mixed !? (red, green)} {mixed ? bag} {bag ? ()} {mixed ^ Colours}; {mixed + Sizes}; {mixed - Sizes}
{Colours == green} {Colours != bag} {Colours > one} {Colours < one} {Colours >= bag} {Colours <= bag} {bag < one} {bag > one} {bag >= bag} {bag <= bag}
{Colours && bag} {Colours or bag} {not bag} {bag: some|none} {one && 1} {0 or one}
{one + 1}; {one - 1}; {mixed + 1}; {Colours(3)}; {Colours(5)}; {Sizes.large}
{LIST_RANGE(LIST_ALL(Colours), 2, 6)}; {LIST_RANGE(LIST_ALL(Sizes), medium, large)}; {LIST_RANGE(bag, 1, 2)}
{LIST_ALL(Colours - Colours)}; {LIST_ALL(Colours ^ Sizes)}; {LIST_ALL(LIST_MIN(bag))}; {LIST_RANDOM(one)}; {LIST_ALL(Colours(5))}
{"{one}" == "medium"}
+ [Take]
  ~ bag += LIST_MIN(LIST_INVERT(Colours))
  ~ Colours += bag
+ [Drop]
  ~ pop(mixed)
+ [Empty]
  ~ bag = ()
  ~ Moods = ()
  ~ Colours = green
+ [Step]
  ~ one++
+ [Refill]
  ~ mixed = (violet, large, calm)
  ~ one = small
  ~ temp held = Sizes
  ~ held = ()
  + + [Look] {LIST_ALL(held)}
- -> top

=== function pop(ref list)
~ temp least = LIST_MIN(list)
~ list -= least
~ return least
