#pragma once
// Seeded random player input for soak runs of the whole game: taps on what the display tree
// shows (and some anywhere in the window), drags from one area onto the window, keys and waits.
// The choices follow only from the seed and from what is on the stage, so a run under the fake
// clock repeats exactly and a fault it finds can be played again.
//
// Implemented: [x] tap targets from the tree, taps, drags, keys, waits, the summary.
// Missing:     [ ] right button, wheel and pinch gestures.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;
class InputRouter;
class ScenarioRunner;
class Stage;

/// A node a tap reaches: its stage bounds cut to the window, and its path for the log.
struct TapTarget {
    Rectangle area;
    Point centre;
    std::string name;
};

/// What a tap can reach now under `layers` (the whole stage when none is given): every visible,
/// named node whose centre, inside the window, reaches the node itself (or a part of it, or the
/// group that takes its taps, not a node covering it), enabled and answering the pointer (it or
/// an ancestor listens to presses, releases or clicks); in tree order, one per node reached.
std::vector<TapTarget> tapTargets(const Stage& stage, const InputRouter& input,
                                  const std::vector<const DisplayObject*>& layers);

/// How often each kind of event comes, as weights.
struct RandomPlayMix {
    int taps = 62;      // on a tap target
    int anywhere = 10;  // on any point of the window
    int drags = 10;     // from a drag source (else a tap target) to any point of the window
    int keys = 6;       // one of the keys
    int waits = 12;     // a pause of the player's
};

struct RandomPlayEvent {
    enum class Kind { Tap, Anywhere, Drag, Key, Wait };
    Kind kind = Kind::Wait;
    Point at, to;      // stage points: the tap, or the drag's start and end
    unsigned key = 0;  // a key code
    double ms = 0;     // the wait, or the time let pass after the input
    std::string name;  // the target's, when there is one
    /// "tap 512,384 door", "drag 330,714 -> 200,140 item_0", "key 27", "wait 830 ms".
    std::string describe() const;
};

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed, RandomPlayMix mix = {}, std::vector<unsigned> keys = {});

    /// The next event in a window of `width` × `height` stage pixels. Without targets a tap goes
    /// anywhere; without drag sources a drag starts on a tap target.
    RandomPlayEvent next(const std::vector<TapTarget>& taps, const std::vector<TapTarget>& dragSources, int width,
                         int height);

    /// Plays an event through the runner's input, with frames between its steps as a hand
    /// would take them, and the time after it.
    static void perform(ScenarioRunner& runner, const RandomPlayEvent& event);

    /// Events chosen so far by kind, for the summary.
    int count(RandomPlayEvent::Kind kind) const { return counts_[static_cast<int>(kind)]; }
    /// "1500 events: 930 taps, 150 anywhere, 150 drags, 90 keys, 180 waits".
    std::string summary() const;

private:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine_); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    Point pointIn(const TapTarget& target);
    double gap();

    std::mt19937_64 engine_;
    RandomPlayMix mix_;
    std::vector<unsigned> keys_;
    int counts_[5] = {0, 0, 0, 0, 0};
};

}  // namespace platform
