#pragma once
// One symbol of the code page's 5 x 5 board over its three clips: the symbol (frames 1 to 3 its
// colour, the one that takes taps), its change effect and its hover highlight. A tap advances it
// and its orthogonal neighbours one colour (red, yellow, green, red again), plays the effect on
// each and tells the minigame by "chnState".

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::codePage {

class CodeSymbol : public sdk::core::BaseObject {
public:
    static constexpr int RED = 1;
    static constexpr int YELLOW = 2;
    static constexpr int GREEN = 3;
    static constexpr const char* CHANGE_STATE = "chnState";
    static constexpr const char* CLICK_SOUND = "SND351";
    static constexpr const char* HOVER_SOUND = "SND353";
    static constexpr int EFFECT_FRAMES = 22;

    using Clip = std::shared_ptr<platform::MovieClip>;
    /// The board's symbols by [row][column], shared by all of them.
    using Grid = std::vector<std::vector<CodeSymbol*>>;

    explicit CodeSymbol(MinigameServices& services);
    ~CodeSymbol() override;

    void init(std::shared_ptr<const Grid> grid, int row, int column, Clip symbol, Clip effect, Clip highlight,
              int state);
    void destroy();

    int state() const { return state_; }
    /// A value outside 1 to 3 is ignored.
    void setState(int value, bool animate = true);
    void nextState();

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool selection() const { return selection_; }
    void setSelection(bool on);

    /// A tap as the symbol clip reports it.
    void onClick();

    int row() const { return row_; }
    int column() const { return column_; }
    const Clip& symbolClip() const { return symbol_; }
    const Clip& effectClip() const { return effect_; }

private:
    void onOver();
    void onOut();

    MinigameServices* services_;
    std::shared_ptr<const Grid> grid_;
    int row_ = 0, column_ = 0;
    Clip symbol_, effect_, highlight_;
    int state_ = 0;
    bool enabled_ = false;
    bool selection_ = false;
    HeldSound clickSound_, hoverSound_;
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace puzzleAdventure::minigames::codePage
