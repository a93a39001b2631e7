#pragma once
// One card of the cards minigame over its clip: its face is frame `number` of the child "cards",
// the child "back" shows while it lies face down and "select" while it is its row's open card.
// The clip takes the pointer itself; a click sends "cngState" while the card is enabled, and
// plays the click sound either way.

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace Brimwald::script::minigames::cards {

class Card : public sdk::core::BaseObject {
public:
    static constexpr const char* NAME_BACK = "back";
    static constexpr const char* NAME_CARDS = "cards";
    static constexpr const char* NAME_SELECTION = "select";
    static constexpr const char* CHANGE_STATE = "cngState";
    static constexpr const char* CLICK_SOUND = "SND425_cards_clicks";
    static constexpr unsigned MIN_NUMBER = 1;
    static constexpr unsigned MAX_NUMBER = 10;

    Card() = default;
    ~Card() override;

    void init(std::shared_ptr<platform::MovieClip> clip, puzzleAdventure::minigames::MinigameServices& services,
              unsigned number = 1);
    void destroy();

    unsigned number() const { return number_; }
    /// A face outside 1..10 or the current one is left out.
    void setNumber(unsigned value);
    bool enabled() const { return enabled_; }
    void setEnabled(bool flag) { enabled_ = flag; }
    bool backSide() const { return backSide_; }
    void setBackSide(bool flag);
    bool selection() const { return selection_; }
    void setSelection(bool flag);

    void addListeners();
    void removeListeners();
    /// Face down without highlight turns face up with it, and back.
    void invertCard();

    const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }

private:
    void onClick();

    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::DisplayObject> back_, select_;
    std::shared_ptr<platform::MovieClip> faces_;
    puzzleAdventure::minigames::MinigameServices* services_ = nullptr;
    unsigned number_ = 0;
    bool enabled_ = true, backSide_ = true, selection_ = false;
    puzzleAdventure::minigames::HeldSound clickSound_;
    std::vector<platform::ListenerHandle> pointer_;
};

}  // namespace Brimwald::script::minigames::cards
