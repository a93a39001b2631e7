#pragma once
// One arrow tile of the book shelf over a clip of the library symbol "direction", stopped at
// the frame labelled with its way; a click sends "clickDirection" carrying that way.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::bookShelf {

class Direction : public sdk::core::BaseObject {
public:
    static constexpr const char* CLICK_DIRECTION = "clickDirection";
    static constexpr const char* SYMBOL = "direction";

    Direction(std::shared_ptr<platform::MovieClip> clip, std::string direction);
    ~Direction() override;

    const std::string& direction() const { return direction_; }
    const std::shared_ptr<platform::MovieClip>& getContent() const { return content; }
    void clean();

private:
    std::shared_ptr<platform::MovieClip> content;
    std::string direction_;
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace puzzleAdventure::minigames::bookShelf
