/*
 * Computes tween curves in closed form after pinning times outside 0 to 1 to the end values.
 */
#include "puzzleAdventure/tools/Easing.h"

namespace puzzleAdventure::tools {

double easeAt(Ease ease, double t) {
    if (!(t > 0)) return 0;  // NaN too
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return t * t;
        // At t = 0.75 this gives 1 - 2 * 0.0625 = 0.875.
        case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::QuintOut: {
            const double u = 1 - t;
            return 1 - u * u * u * u * u;
        }
    }
    return t;
}

}  // namespace puzzleAdventure::tools
