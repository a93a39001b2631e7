#pragma once
// The curves a tween can follow: each maps the share of its time run (0 to 1) to the share of
// its way gone, 0 at the start and exactly 1 at the end.

namespace puzzleAdventure::tools {

enum class Ease { Linear, QuadIn, QuadInOut, QuintOut };

/// The share of the way at share `t` of the time; `t` is held to 0..1.
double easeAt(Ease ease, double t);

}  // namespace puzzleAdventure::tools
