// Every operator and coercion.
VAR whole = 7
VAR real = 2.5
VAR round = 2
VAR text = "7"
VAR truth = true
VAR empty = ""
- (top)
{whole + 2} {whole - 9} {whole * 3} {whole / 2} {whole % 4} {-whole} {-whole / 2} {-whole % 4} {whole mod 3}
{real + 1} {real * 2} {whole / real} {real % 2} {-real} {1 / FLOAT(3)} {0.1 + 0.2} {round} {whole / round}
{whole / (real * 2)} {100000 * 100000} {POW(10, 20)} {POW(10, 21)} {POW(10, -6)} {POW(10, -7)} {POW(2, -1) + 1} {7 / -FLOAT(2)}
{POW(whole, 2)} {POW(real, 2)} {POW(2, -1)} {FLOOR(real)} {CEILING(real)} {INT(real)} {INT(-real)} {FLOAT(whole) / 2}
{FLOOR(-real)} {FLOOR(whole)} {CEILING(whole)} {INT(whole)} {MIN(whole, real)} {MAX(whole, 3)} {whole / FLOOR(2.5)}
{whole == 7} {whole != 7} {whole < real} {whole > real} {whole <= 7} {whole >= 8} {not whole} {!real}
{whole && 0} {whole or 0} {real and truth} {0 or false} {not truth}
{truth + 1} {truth + truth} {truth == 1} {truth * real} {-truth} {truth > false} {INT(truth)}
{text + 1} {1 + text} {text + real} {text + truth} {text + round} {text == whole} {whole != text} {text == "7"}
{"lantern" ? "ant"} {"lantern" !? "ant"} {text ? 7} {text has empty} {truth == "true"}
{text: text|no text} {empty: text|no text} {real: real|zero} {real - real: real|zero}
[{empty}] [{" padded  "}] {"a {whole} {truth: b|c}"}
+ [Grow]
  ~ whole = whole * 3 % 101 + 1
  ~ real += 0.25
+ [Negate]
  ~ whole = -whole
  ~ truth = not truth
+ [Retype]
  ~ text = "{whole}"
  ~ round = 3
+ [Restore]
  ~ whole = 7
  ~ round = 2
- -> top
