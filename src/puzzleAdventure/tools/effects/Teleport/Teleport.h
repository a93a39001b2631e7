#pragma once
// A close-up picture's entrance: it shows under a brightened, blurred copy of itself that fades
// out, while the whole picture ripples through a displacement map that an animated map clip
// redraws on every frame tick. One instance serves one picture: `init`, `start`, `destroy`.

#include <memory>
#include <optional>

#include "platform/core/Value.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::tools::effects {

class Teleport : public sdk::core::BaseObject {
public:
    static constexpr int TELEPORT_IN = 0;
    /// Declared; it prepares nothing and cannot be started.
    static constexpr int TELEPORT_OUT = 1;
    static constexpr int STATE_NON_INITIALIZED = 0;
    static constexpr int STATE_INITIALIZED = 1;
    static constexpr int STATE_ANIMATED = 2;
    static constexpr int STATE_DESTROYED = 3;
    static constexpr double BLUR_TIME = 440;
    static constexpr double BLUR_VALUE = 20;
    static constexpr double BRIGHTNESS = 30;
    static constexpr double DISPLACEMENT_POWER = 35;
    static constexpr const char* LIBRARY = "effects";
    static constexpr const char* FRAME_SHAPE = "mc_puzzleFrameTeleportShape";
    static constexpr const char* MAP_CLIP = "teleport_displace_map";
    static constexpr const char* DISPLACER = "displacer";
    static constexpr const char* LOOP_LABEL = "loop";
    static constexpr const char* VIEW_AREA = "viewArea";
    static constexpr const char* TYPE = "type";

    explicit Teleport(std::shared_ptr<platform::DisplayObjectContainer> content);
    ~Teleport() override;

    /// `params` may carry "viewArea" (a rectangle record x, y, width, height) and "type".
    /// A symbol missing from "effects" is an error: logged, and the effect stays unprepared.
    void init(const platform::Value& params = {});
    void init(std::optional<platform::Rectangle> viewArea, int type = TELEPORT_IN);
    void start();
    void destroy();

    int getState() const { return state_; }
    const std::shared_ptr<platform::Bitmap>& getCopy() const { return copy_; }
    const std::shared_ptr<platform::DisplayObject>& getFrameShape() const { return frameShape_; }
    const std::shared_ptr<platform::BitmapData>& getMapBitmap() const { return mapBitmap_; }
    const std::optional<platform::DisplacementMapFilter>& getFilter() const { return filter_; }

private:
    void onTick();
    void removeCopy();

    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::optional<platform::Rectangle> viewArea_;
    int type_ = TELEPORT_IN;
    int state_ = STATE_NON_INITIALIZED;
    std::shared_ptr<platform::DisplayObject> frameShape_;
    std::shared_ptr<platform::Bitmap> copy_;
    std::shared_ptr<platform::MovieClip> mapClip_;
    std::shared_ptr<platform::MovieClip> displacer_;
    std::shared_ptr<platform::BitmapData> mapBitmap_;
    std::optional<platform::DisplacementMapFilter> filter_;
    platform::ListenerHandle tick_;
};

}  // namespace puzzleAdventure::tools::effects
