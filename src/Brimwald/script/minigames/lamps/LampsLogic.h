#pragma once
// The lamps' rules: twelve lamps of five positions each, one position of every lamp skipped, and
// a two-way selector that lights the black (odd) or the white (even) half. A click on a lit
// lamp moves it to its next shown position; every lamp, lit or not, on its winning picture is
// the win, which the host is told of. scripts/make_sample_art.py reads the tables below.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace Brimwald::script::minigames::lamps {

class LampsMG;

inline constexpr int LAMPS_NUMBER = 12;
inline constexpr int PICTURE_NUMBER = 5;
inline constexpr int NOT_FRAME = 100;

// clang-format off
/// Each lamp's picture at each of its positions; `NOT_FRAME` is skipped.
inline constexpr std::array<std::array<int, PICTURE_NUMBER>, LAMPS_NUMBER> ALL_FRAMES = {{
    {1, 2, 100, 4, 4},  // lamp 0
    {2, 100, 4, 5, 1},  // lamp 1
    {5, 100, 4, 2, 3},  // lamp 2
    {5, 100, 1, 3, 2},  // lamp 3
    {4, 1, 3, 2, 100},  // lamp 4
    {3, 100, 2, 4, 1},  // lamp 5
    {1, 100, 3, 4, 5},  // lamp 6
    {4, 3, 100, 5, 2},  // lamp 7
    {4, 3, 100, 1, 2},  // lamp 8
    {4, 1, 5, 100, 2},  // lamp 9
    {1, 100, 5, 2, 4},  // lamp 10
    {5, 4, 3, 100, 2},  // lamp 11
}};
/// Each lamp's winning picture.
inline constexpr std::array<int, LAMPS_NUMBER> WIN_COMB = {2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4};
// clang-format on

class LampsLogic : public sdk::core::BaseObject {
public:
    static constexpr const char* WHITE_LAMP_ACT = "WhiteLampActive";
    static constexpr const char* BLACK_LAMP_ACT = "BlackLampActive";
    static constexpr const char* WIN = "win";

    /// `lamps` in number order; a missing clip leaves its lamp dark and still.
    LampsLogic(LampsMG* host, std::vector<std::shared_ptr<platform::MovieClip>> lamps,
               std::shared_ptr<platform::MovieClip> selector);
    ~LampsLogic() override;

    void replay();
    void clearMemoryLogic();

    /// A click on the selector, on a lamp (by its clip's name).
    void onSelector();
    void onLampActive(const std::string& clipName);

    static bool isBlack(int lamp);
    bool isActive(int lamp) const;
    /// The lamp's position, 0..4.
    int position(int lamp) const;
    /// The picture the lamp's position shows, lit or not.
    int picture(int lamp) const { return ALL_FRAMES[lamp][position(lamp)]; }
    const std::string& selectorState() const { return state_; }
    bool isWinning() const;
    /// The lamp's number from its clip name ("lamp0".."lamp11"); -1 for another name.
    static int lampNumber(const std::string& clipName);

private:
    void changeLight();
    void resetPositions();
    void listen(const std::shared_ptr<platform::MovieClip>& clip, bool lamp);

    LampsMG* host_;
    std::vector<std::shared_ptr<platform::MovieClip>> lamps_;
    std::shared_ptr<platform::MovieClip> selector_;
    std::string state_ = BLACK_LAMP_ACT;
    /// Five flags a lamp, exactly one set.
    std::array<std::array<bool, PICTURE_NUMBER>, LAMPS_NUMBER> positions_{};
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace Brimwald::script::minigames::lamps
