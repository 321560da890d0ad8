// Functions, reference parameters, tunnels, threads and externals with a fallback.
EXTERNAL chime(times)
VAR health = 10
VAR log = ""
VAR next = -> camp
CONST LIMIT = 40
-> camp

=== camp
~ temp wood = 2
Camp: {describe(health)}, {chime(2)}; {factorial(5)}.
~ add(wood, 3)
~ twice(health)
~ verse()
Wood {wood}, health {health}, {silent()}and {verse()} after.
~ log = "{describe(health)}/{wood}"
{log} {next == -> camp} {next != -> river} {next}
{isWell(): Well|Unwell}.
<- weather
<- talk("Ansel", -> camp)
<- talk("Bree", -> river)
+ [Sleep] -> dream(wood) -> wake ->
  Wood is {wood}.
  -> next
+ [Swap]
  ~ next = -> river
  ~ temp spare = 7
  ~ swap(wood, spare)
  {wood} {spare}
  -> next
+ {TURNS() > LIMIT} [Stop] -> DONE

=== weather
{&Clear|Windy} tonight.
<- stars
* [Watch the sky] Clouds gather. -> camp
- -> DONE

=== stars
+ {stars % 2 == 0} [Count the stars] -> dream(stars) -> camp
- -> DONE

=== talk(who, -> then)
~ temp greeting = "Hello, " + who
+ [Greet {who}] {greeting}.
  + + [Again] {greeting} again.
  + + [Enough]
  - - -> then

=== river
The river, {river} times.
-> ford(health) ->
~ next = -> camp
-> camp

=== ford(ref strength)
<- stars
+ [Wade]
  ~ strength -= 5
  ->->
+ [Swim] ->-> drift(strength)

=== drift(distance)
You drift {distance} yards.
-> camp

=== dream(depth)
Dream {depth}.
{depth > 0 && depth < 6:
  -> dream(depth - 2) ->
}
+ [Stir] ->->
+ [Sink] Deeper <> ->->

=== wake
awake.
->->

=== function describe(value)
{value > 15:
  ~ return "strong"
}
~ return "weak"

=== function isWell()
~ return health > 12

=== function factorial(n)
{n <= 1:
  ~ return 1
- else:
  ~ return n * factorial(n - 1)
}

=== function add(ref target, amount)
~ target += amount

=== function twice(ref target)
~ add(target, 1)
~ add(target, 1)

=== function swap(ref a, ref b)
~ temp kept = a
~ a = b
~ b = kept

=== function silent()
~ return

=== function verse()

One line,
{&two|three} lines

=== function chime(times)
~ return "chime x{times}"
