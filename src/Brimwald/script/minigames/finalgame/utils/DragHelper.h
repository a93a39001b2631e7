#pragma once
// The drag manager of the final game, one per level and shared by its mirrors. A mirror's clip
// is picked up by a quick tap (at the release) or by holding it for 10 frames, follows the
// pointer and is put down at the next release. Each drag is framed by "preStart"/"postStart"
// and "preStop"/"postStop"; the mirrors and the level do their work in those.
//
// A handler of "postStop" may take the whole level down (the last level's win closes the
// minigame); the drop under way then is the only one: `destroy()` inside it sends no second.

#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace Brimwald::script::minigames::finalgame {

class DragHelper : public sdk::core::BaseObject {
public:
    static constexpr const char* PRE_START_DRAG = "preStart";
    static constexpr const char* POST_START_DRAG = "postStart";
    static constexpr const char* PRE_STOP_DRAG = "preStop";
    static constexpr const char* POST_STOP_DRAG = "postStop";
    static constexpr unsigned SENSITIVITY_TRESHOLD = 10;
    static constexpr const char* HIT_AREA = "hitMirror";
    static constexpr const char* SOUND_DOWN = "SND455";
    static constexpr const char* SOUND_UP = "SND454";

    explicit DragHelper(puzzleAdventure::minigames::MinigameServices* services = nullptr) : services_(services) {}
    ~DragHelper() override;

    void init(std::shared_ptr<platform::DisplayObjectContainer> room);
    void addDragObj(const std::shared_ptr<platform::DisplayObject>& clip, platform::Point point = {});
    void removeDragObj(const std::shared_ptr<platform::DisplayObject>& clip);
    void destroy();

    /// The carried clip while dragging (and during the four events); none otherwise.
    std::shared_ptr<platform::DisplayObject> dragTarget() const;
    bool getIsDragging() const { return dragging_; }
    bool enable = false;
    /// While set, presses and releases on the mirrors are ignored.
    bool locked = false;

    // The pointer's handlers; the clips' "hitMirror" send them, tests call them.
    void onMouseDown(const std::shared_ptr<platform::DisplayObject>& clip, platform::Point stagePoint);
    void onMouseUp();
    void onEnterFrame();
    /// The carried clip follows the pointer.
    void onPointerMove(platform::Point stagePoint);
    void onOver();
    void onOut();

private:
    struct Registered {
        std::weak_ptr<platform::DisplayObject> clip;
        platform::Point point;
        std::vector<platform::ListenerHandle> handlers;
    };
    void startDragging();
    void stopDragging();
    void send(const char* type);
    void playSound(puzzleAdventure::minigames::HeldSound& slot, const char* id);

    puzzleAdventure::minigames::MinigameServices* services_;
    std::vector<Registered> registered_;
    std::shared_ptr<platform::DisplayObjectContainer> room_;
    platform::ListenerHandle frame_, move_;
    std::weak_ptr<platform::DisplayObject> target_;
    platform::Point grab_;
    unsigned count_ = 0;
    bool counting_ = false;
    bool dragging_ = false;
    bool stopping_ = false;
    puzzleAdventure::minigames::HeldSound downSound_, upSound_;
};

}  // namespace Brimwald::script::minigames::finalgame
