#pragma once

namespace tools::mediagen_ui {

class Canvas;

// The start-up splash (the brand over a wooden table strewn with pieces), for any size.
void drawSplash(Canvas& c);
// The load indicator's ring, a comet-tailed arc that reads as turning when rotated.
void drawLoaderRing(Canvas& c);
// The help panel's picture: the six touch gestures, laid out under the texts the game adds.
void drawHelp(Canvas& c);
// The Facebook-bonus puzzle's picture on the home widget.
void drawLockedPuzzle(Canvas& c);

}  // namespace tools::mediagen_ui
