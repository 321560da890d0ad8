// Framing, look-arounds and zooms. Positions are those of the place: a positive x shows its left side.

CONST PLACE_SCALE = 0.66

VAR position = 0
VAR positionY = 0
VAR PriblizhenieKameri = PLACE_SCALE
VAR KoordinateX = 0
VAR KoordinateY = 0
VAR KoordinateXY = 0
VAR Kudamotat = 0
VAR DvizhenieKameriX = 0

VAR motanieGolovoi = 0
VAR newMotanie = "0"
VAR motaniePeredLoc = "0"
VAR LocationApproximation = "1,0,0,0,0,1,0,0,0,0,0"
VAR SmoothnessZoomType = 1

// How the place is framed when it next appears.
=== function frame(x, y, scale) ===
~ position = x
~ KoordinateX = x
~ positionY = y
~ PriblizhenieKameri = scale

// Sweeps to one side, then the other, and back, before the line.
=== function look_around(reach) ===
~ funcMotanie(1, 50, reach, 0 - reach, 0)

=== function pan_to(x) ===
~ funcMotanie(2, 50, x, 0, 0)

// Looks aside and waits for the player to come back.
=== function peek(x) ===
~ funcMotanie(4, 50, x, 0, 0)

// Closes in on a point and returns.
=== function zoom(x, y, factor) ===
~ LocationApproximation = "2,1.5,1,{x},{y},{factor},1.2,0,0,0,1"

// The game calls these two with mode 0 when a look-around has ended.

=== function funcMotanie(mode, smoothing, x1, x2, x3) ===
~ funcMotanieNew(mode, smoothing, x1, x2, x3, 0, 0, 0)

=== function funcMotanieNew(mode, smoothing, x1, x2, x3, y1, y2, y3) ===
~ motanieGolovoi = mode
~ newMotanie = "{mode}={smoothing}={x1}={x2}={x3}={y1}={y2}={y3}"
