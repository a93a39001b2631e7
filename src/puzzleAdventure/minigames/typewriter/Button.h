#pragma once
// One key of the typewriter over its clip: it knows its number and the symbol printed on it (a
// form and a colour, both from the key table's index) and reports clicks as "click" with the
// key's sound. It only classifies and reports: the minigame runs the key's three steps and
// drives the clip's frames.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames {
class MinigameServices;
}

namespace puzzleAdventure::minigames::typewriter {

class Button : public sdk::core::BaseObject {
public:
    static constexpr const char* CLICK_BUTTON = "click";
    static constexpr const char* CLICK_SOUND = "SND193";

    /// Form and colour follow from `indexButton` (1 to 14); any other index leaves both empty.
    Button(std::shared_ptr<platform::MovieClip> content, int value, int indexButton, MinigameServices& services);
    ~Button() override;

    /// The key takes clicks, pointer over and pointer out on its clip.
    void addListeners();
    void removeListeners();
    bool listening() const { return !listeners_.empty(); }

    std::shared_ptr<platform::MovieClip> content;
    int value = 0;
    std::string form, color;

private:
    void onClick();

    MinigameServices* services_;
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace puzzleAdventure::minigames::typewriter
