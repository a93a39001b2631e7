/*
 * Makes a container appear through a rippling distortion while a bright, blurred copy of it fades
 * away on top. The state runs one way: `init` builds the bitmaps and the filter, `start` sets the
 * fade, the map animation and the frame listener going, and `destroy` undoes them. From then on
 * `onTick` redraws the displacement map and reapplies the filter each frame. Types other than
 * TELEPORT_IN pass through the same states without any effect.
 */
#include "puzzleAdventure/tools/effects/Teleport/Teleport.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::tools::effects {

namespace {
// Pictures and view areas beyond this are content faults: the bitmaps stay bounded.
constexpr double MAX_SIDE = 4096;

// Rounds up and keeps the result from 1 to 4096, so an empty container still gets a valid bitmap:
// 0 gives 1, 12.2 gives 13, 5000 gives 4096.
int side(double value) { return static_cast<int>(std::clamp(std::ceil(value), 1.0, MAX_SIDE)); }

std::shared_ptr<platform::DisplayObject> symbol(const char* name) {
    auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(name, Teleport::LIBRARY);
    return definition ? definition.create() : nullptr;
}
}  // namespace

Teleport::Teleport(std::shared_ptr<platform::DisplayObjectContainer> content) : content_(std::move(content)) {}

Teleport::~Teleport() { destroy(); }

void Teleport::init(const platform::Value& params) {
    std::optional<platform::Rectangle> area;
    // Without a record here the area stays unset, and the other `init` takes the container's full
    // size.
    const platform::Value rect = params.get(VIEW_AREA);
    if (rect.isRecord())
        area = platform::Rectangle{rect.get("x").asNumber(), rect.get("y").asNumber(), rect.get("width").asNumber(),
                                   rect.get("height").asNumber()};
    init(area, params.get(TYPE).asInt(TELEPORT_IN));
}

void Teleport::init(std::optional<platform::Rectangle> viewArea, int type) {
    // A second call, or one after `destroy`, changes nothing.
    if (state_ != STATE_NON_INITIALIZED || !content_) return;
    viewArea_ = viewArea;
    type_ = type;
    state_ = STATE_INITIALIZED;
    if (type_ != TELEPORT_IN) return;

    // Measured before the frame shape is added, since a new child can enlarge the container.
    const platform::Rectangle area =
        viewArea_ ? *viewArea_ : platform::Rectangle{0, 0, content_->width(), content_->height()};
    frameShape_ = symbol(FRAME_SHAPE);
    mapClip_ = std::dynamic_pointer_cast<platform::MovieClip>(symbol(MAP_CLIP));
    if (!frameShape_ || !mapClip_) {
        LogError(std::string("Teleport: the package \"") + LIBRARY + "\" lacks \"" +
                 (frameShape_ ? MAP_CLIP : FRAME_SHAPE) + "\"; the picture shows without the effect.");
        frameShape_.reset();
        mapClip_.reset();
        // The state stays STATE_INITIALIZED but `filter_` stays empty, so `start` is still
        // accepted and animates nothing.
        return;
    }
    if (auto* shape = dynamic_cast<platform::InteractiveObject*>(frameShape_.get())) shape->setMouseEnabled(false);
    if (auto* shape = dynamic_cast<platform::DisplayObjectContainer*>(frameShape_.get()))
        shape->setMouseChildren(false);
    frameShape_->setPosition(area.x, area.y);
    content_->addChild(frameShape_);

    // The copy is made once, brightened and then blurred, and only faded afterwards.
    const int width = side(content_->width()), height = side(content_->height());
    auto pixels = std::make_shared<platform::BitmapData>(width, height, true, 0);
    const platform::Rectangle clip{0, 0, double(width), double(height)};
    // Drawn after the frame shape is added and before the copy is, so the picture includes the
    // frame but not itself.
    pixels->draw(*content_, {}, nullptr, platform::BlendMode::Normal, &clip);
    platform::ColorMatrixFilter brighten;
    // Each row of five makes one channel, and its last number is added: red, green and blue rise
    // by BRIGHTNESS while alpha is kept.
    brighten.matrix = {1, 0, 0, 0, BRIGHTNESS, 0, 1, 0, 0, BRIGHTNESS, 0, 0, 1, 0, BRIGHTNESS, 0, 0, 0, 1, 0};
    pixels->applyFilter(*pixels, clip, {0, 0}, brighten);
    pixels->applyFilter(*pixels, clip, {0, 0}, platform::BlurFilter{BLUR_VALUE, BLUR_VALUE, 3});
    copy_ = std::make_shared<platform::Bitmap>(pixels, true);
    copy_->setPosition(0, 0);
    content_->addChild(copy_);

    // The displacer is optional: without it the map clip is still drawn each tick, but `start`
    // plays nothing in it.
    displacer_ = std::dynamic_pointer_cast<platform::MovieClip>(mapClip_->getChildByName(DISPLACER));
    if (displacer_) displacer_->stop();
    mapBitmap_ = std::make_shared<platform::BitmapData>(side(area.width), side(area.height), false, 0xFFFFFFFF);
    platform::DisplacementMapFilter filter;
    filter.mapBitmap = mapBitmap_;
    // Puts the map's corner at the view area's corner in the container.
    filter.mapPoint = {area.x, area.y};
    filter.componentX = platform::DisplacementMapFilter::Channel::Red;
    filter.componentY = platform::DisplacementMapFilter::Channel::Blue;
    filter.scaleX = filter.scaleY = DISPLACEMENT_POWER;
    filter.mode = platform::DisplacementMapFilter::Mode::Wrap;
    // Set last, so a filled `filter_` also tells `start` and `onTick` that the preparation was
    // completed.
    filter_ = filter;
}

void Teleport::start() {
    if (state_ != STATE_INITIALIZED) return;
    state_ = STATE_ANIMATED;
    if (type_ != TELEPORT_IN || !filter_) return;
    if (copy_) {
        // The tween's callback holds a bare `this`, so it checks this token before touching the
        // object.
        std::weak_ptr<const void> alive = lifetime().watch();
        // The fade runs while the game is paused as well.
        PropertyChanger::getInstance().startAnimation(
            copy_, {"alpha"}, {0}, BLUR_TIME, 0,
            [this, alive] {
                if (!alive.expired()) removeCopy();
            },
            TweenerBase::FLAG_UNPAUSED);
    }
    if (displacer_) {
        // Plays from the loop label to the end, or from frame 1 without that label: a label at
        // frame 5 of 20 gives "5..20".
        int from = 1;
        for (const auto& label : displacer_->currentLabels())
            if (label.name == LOOP_LABEL) from = label.frame;
        sdk::managers::AnimationMgr::GetInstance().Play(
            displacer_,
            platform::record(
                {{"frames", std::to_string(from) + ".." + std::to_string(displacer_->totalFrames())}, {"loops", 0}}));
    }
    // The handle is kept in `tick_`, which `destroy` resets.
    tick_ = content_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onTick(); });
}

void Teleport::onTick() {
    if (!content_ || !filter_ || !mapBitmap_ || !mapClip_) return;
    // The whole filter list is replaced, so filters set on the container by other code last no
    // longer than the next tick.
    content_->setFilters({});
    // Over what the map already holds: the ripple builds on the last frame's map.
    mapBitmap_->draw(*mapClip_);
    // `filter_` points to the same bitmap as `mapBitmap_`, so it carries the map just drawn.
    content_->setFilters({*filter_});
}

void Teleport::removeCopy() {
    if (!copy_) return;
    // When the fade's own callback comes here its tween is already marked gone; on the way from
    // `destroy` this call stops a fade still running.
    PropertyChanger::getInstance().stopAnimation(copy_);
    if (auto* parent = copy_->parent()) parent->removeChild(copy_.get());
    if (copy_->bitmapData()) copy_->bitmapData()->dispose();
    copy_.reset();
}

void Teleport::destroy() {
    if (state_ == STATE_DESTROYED) return;
    // Set before the teardown, so a repeated call, such as the destructor's after an explicit
    // `destroy`, returns at once.
    state_ = STATE_DESTROYED;
    if (frameShape_) {
        if (auto* parent = frameShape_->parent()) parent->removeChild(frameShape_.get());
        frameShape_.reset();
    }
    removeCopy();
    if (displacer_) {
        sdk::managers::AnimationMgr::GetInstance().Stop(displacer_);
        displacer_.reset();
    }
    // The listener goes before the filters are cleared and the map is disposed, so no later tick
    // puts the filter back or draws into a freed bitmap.
    tick_.reset();
    if (content_) content_->setFilters({});
    content_.reset();
    if (mapBitmap_) mapBitmap_->dispose();
    mapBitmap_.reset();
    filter_.reset();
    mapClip_.reset();
    viewArea_.reset();
}

}  // namespace puzzleAdventure::tools::effects
