#pragma once
// One tile of the shed door: a clip showing its picture by frame. A centre tile takes hover
// and clicks while active and sends "clickShedDoor" with its centre index; the others never
// react to the pointer.

#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerHandle.h"

namespace platform {
class MovieClip;
}

namespace Brimwald::script::minigames::shedDoor {

class TileShedDoor : public platform::EventDispatcher {
public:
    static constexpr const char* CLICK_SHED_DOOR = "clickShedDoor";

    explicit TileShedDoor(std::shared_ptr<platform::MovieClip> clip, int frame = 1);
    ~TileShedDoor() override;

    void setFrame(int n);
    int getFrame() const;
    double x() const;
    double y() const;
    void changeVisible(bool shown);
    bool visible() const;
    bool activated() const { return activated_; }
    void setActivated(bool on) { activated_ = on; }
    /// The index in the centre list; -1 for an outer tile.
    int centreIndex() const { return centre_; }
    void clean();
    const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }

private:
    std::shared_ptr<platform::MovieClip> clip_;
    bool activated_ = false;
    int centre_ = -1;
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace Brimwald::script::minigames::shedDoor
