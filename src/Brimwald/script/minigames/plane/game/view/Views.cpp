/*
 * Shows the eight sliders and carries a player's drag through to the rules. A knob view follows
 * the pointer while held and on release hands its place to the drag rule; the slider model's
 * activation then travels through `SliderUI` to `GameView`, which runs the neighbour rule and
 * reports all positions. In the other direction, a change of the game's table makes `GameView` set
 * each slider, whose model tells its knob to move. A release can end in a win that destroys these
 * objects, so the order of the last steps matters.
 */
#include "Brimwald/script/minigames/plane/game/view/Views.h"

#include <algorithm>

#include "Brimwald/script/minigames/plane/game/controller/Controllers.h"
#include "Brimwald/script/minigames/plane/game/model/Models.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "sdk/events/EventTrans.h"

namespace Brimwald::script::minigames::plane {

using platform::MouseEvent;
using platform::Value;
using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;

namespace {
platform::Point stagePoint(platform::Event& event) {
    auto* mouse = dynamic_cast<MouseEvent*>(&event);
    // An event that is not a mouse event gives the point 0, 0.
    return mouse ? platform::Point{mouse->stageX, mouse->stageY} : platform::Point{};
}
}  // namespace

// --- the knob ---

void SliderViewComponent::readAndValidateParams(const Params& params) {
    requireParams(params);
    auto m = objectArg(params, 0, "model");
    // Required here, though the base view allows none, because a release calls it.
    auto c = objectArg(params, 1, "controller");
    auto clip = clipArg(params, 2, "content");
    auto room = clipArg(params, 3, "room");
    auto gadget = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName(GADGET));
    auto limiter = clip->getChildByName(LIMITER);
    if (!gadget || !limiter)
        throw sdk::core::ArgumentError("content (2) argument must hold \"gadget\" and \"limiter\" (type MovieClip)");
    if (!dynamic_cast<SliderModel*>(m.get()))
        throw sdk::core::ArgumentError("model (0) argument must be non-null (type Object)");
    if (!dynamic_cast<ISliderStateController*>(c.get()))
        throw sdk::core::ArgumentError("controller (1) argument must be non-null (type Object)");
    // Nothing is stored until all checks have passed.
    model = std::move(m), controller = std::move(c), content = std::move(clip), room_ = std::move(room);
    gadget_ = std::move(gadget), limiter_ = std::move(limiter);
}

void SliderViewComponent::init(const Params& params) {
    ReusableObject::init(params);
    isDraged_ = false;
    // The knob moves as one piece.
    gadget_->setMouseChildren(false);
    // The track's length along itself, whatever way the art turned it.
    const double turned = limiter_->rotation();
    // The width is that of the upright box around the clip: a track turned by 90 degrees would
    // give its thickness instead of its length.
    limiter_->setRotation(0);
    widthLimiter_ = limiter_->width();
    limiter_->setRotation(turned);
    listeners_.push_back(gadget_->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) {
        if (!isDraged_) CursorController::setCursorByType(CursorType::HAND_TOUCH);
    }));
    listeners_.push_back(gadget_->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) {
        if (!isDraged_) CursorController::setCursorByType(CursorType::DEFAULT);
    }));
    listeners_.push_back(gadget_->listen(MouseEvent::MOUSE_DOWN, *this, [this](platform::Event& e) {
        const auto p = stagePoint(e);
        press(p.x, p.y);
    }));
    // Heard on the room and not on the knob, so letting go beside the knob still ends the drag.
    listeners_.push_back(room_->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event&) { release(); }));
    listeners_.push_back(model->addEventListener(CHANGE, *this, [this](platform::Event&) { update(); }));
    update();
}

// The cast holds because `readAndValidateParams` refuses a model of another type.
SliderModel* SliderViewComponent::sliderModel() const { return static_cast<SliderModel*>(model.get()); }

void SliderViewComponent::update() {
    validInitialization(ID_OTHER_METHOD);
    const SliderModel& m = *sliderModel();
    const unsigned max = m.maxPos();
    // Place 3 of 7 on a track 140 wide is x = 60. A highest place of 0 would divide by zero, so
    // the knob then stands at 0.
    gadget_->setX(max ? m.position() * widthLimiter_ / max : 0.0);
    // A slider disabled while its knob is held drops the drag without calling the rule, so no move
    // is made.
    if (!m.enabled() && isDraged_) endDrag();
}

void SliderViewComponent::press(double stageX, double stageY) {
    validInitialization(ID_OTHER_METHOD);
    // A second press during a drag and a press on a disabled slider do nothing.
    if (isDraged_ || !sliderModel()->enabled()) return;
    isDraged_ = true;
    CursorController::setCursorByType(CursorType::DEFAULT);
    // The knob runs along the top edge of the track's box, between its two ends.
    const platform::Rectangle box = limiter_->getBounds(content.get());
    left_ = box.left(), right_ = box.right(), top_ = box.top();
    // The distance from pointer to knob is kept so the knob does not jump under the pointer: knob
    // at 40 and pointer at 46 give -6, and a pointer moved to 66 puts the knob at 60.
    grabDx_ = gadget_->x() - content->globalToLocal({stageX, stageY}).x;
    gadget_->setX(std::clamp(gadget_->x(), left_, right_));
    gadget_->setY(top_);
    // The moves come from the whole window, so the knob follows a pointer that left the room.
    platform::EventDispatcher* stage = room_->stage();
    // With no stage the room itself is the source, and there is no leave event to end the drag.
    platform::EventDispatcher* source = stage ? stage : room_.get();
    move_ = source->listen(MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) {
        const auto p = stagePoint(e);
        move(p.x, p.y);
    });
    if (stage) leave_ = stage->listen(MouseEvent::MOUSE_LEAVE, *this, [this](platform::Event&) { onMouseLeave(); });
    if (sounds_) moveSound_.play(*sounds_, MOVE_SOUND);
}

void SliderViewComponent::move(double stageX, double stageY) {
    // Does nothing unless the knob is held, as the bounds and the grab distance are set by
    // `press`.
    if (!isDraged_ || !content) return;
    gadget_->setX(std::clamp(content->globalToLocal({stageX, stageY}).x + grabDx_, left_, right_));
    gadget_->setY(top_);
}

void SliderViewComponent::release() {
    // The room's mouse-up reaches all sliders; only the one whose knob is held goes on.
    if (!isDraged_) return;
    // The drag ends before the rule runs, so a further release cannot count the same move twice.
    endDrag();
    // The rules that follow may end the game and take this kit down: nothing of this object is
    // touched after them.
    auto rule = controller;
    const double width = widthLimiter_, x = gadget_->x();
    dynamic_cast<ISliderStateController&>(*rule).calculateNewStateByDrag(width, x);
}

void SliderViewComponent::onMouseLeave() {
    // Leaving the window counts as letting go where the knob stands. `SliderUI::replay` comes this
    // way too.
    if (isInited()) release();
}

// Drops the two listeners that exist only during a drag. The knob is not moved here; on a release
// the rule's position change puts it on its place.
void SliderViewComponent::endDrag() {
    isDraged_ = false;
    move_.reset();
    leave_.reset();
}

void SliderViewComponent::destroy() {
    validInitialization(ID_OTHER_METHOD);
    listeners_.clear();
    // A knob still held is dropped without a move, since the rule is not called.
    endDrag();
    gadget_.reset();
    limiter_.reset();
    room_.reset();
    ViewComponent::destroy();
}

// --- one slider ---

void SliderUI::readAndValidateParams(const Params& params) {
    requireParams(params);
    auto clip = clipArg(params, 0, "room");
    num_ = uintArg(params, 1, "num");
    room = std::move(clip);
}

void SliderUI::init(const Params& params) {
    ReusableObject::init(params);
    try {
        // If there is no such clip this stays null, and the knob view's `init` below throws
        // because its content is required.
        content = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            room->getChildByName(PREFIX + std::to_string(num_)));
        model = std::make_shared<SliderModel>();
        model->init();
        model->setPosition(0);
        // Highest place 7, so eight places, 0 to 7.
        model->setMaxPos(7);
        controller = std::make_shared<SliderDoubleChangeController>();
        controller->init({model});
        view = std::make_shared<SliderViewComponent>(sounds_);
        view->init({model, controller, std::shared_ptr<platform::DisplayObject>(content), room});
    } catch (...) {
        // Half built: taken down again, so it may be brought to life once more.
        view.reset(), controller.reset(), model.reset(), content.reset(), room.reset();
        // This also drops the dispatcher that the base `init` made.
        ReusableObject::destroy();
        throw;
    }
    // The model's signal does not say which slider moved, so the number is added here for
    // `GameView`.
    activated_ = model->addEventListener(ACTIVATE, *this, [this](platform::Event&) {
        dispatchEvent(sdk::events::EventTrans(POSITION_CHANGED, Value(num_)));
    });
    // A new model starts disabled; presses are refused until this line, when the slider is
    // complete.
    model->setEnabled(true);
}

void SliderUI::destroy() {
    ReusableObject::destroy();
    activated_.reset();
    // The view goes before the model it listens to.
    view->destroy();
    model->destroy();
    controller->destroy();
    view.reset(), model.reset(), controller.reset(), content.reset(), room.reset();
}

void SliderUI::replay() {
    // During `GameView::replay` an earlier slider's release may have won and destroyed this one,
    // hence the check. A knob that is not held stays as it is.
    if (isInited()) view->onMouseLeave();
}

bool SliderUI::enabled() const {
    validInitialization(ID_OTHER_METHOD);
    return model->enabled();
}

void SliderUI::setEnabled(bool v) {
    validInitialization(ID_OTHER_METHOD);
    // An unchanged value sends no notification.
    if (model->enabled() != v) model->setEnabled(v);
}

unsigned SliderUI::position() const {
    validInitialization(ID_OTHER_METHOD);
    return model->position();
}

void SliderUI::setPosition(unsigned v) {
    validInitialization(ID_OTHER_METHOD);
    // Cut to the highest place, so 1000 becomes 7. The model is set even to the same value, which
    // puts its knob back on its place.
    model->setPosition(std::min(v, model->maxPos()));
}

unsigned SliderUI::maxPosition() const {
    validInitialization(ID_OTHER_METHOD);
    return model->maxPos();
}

void SliderUI::setMaxPosition(unsigned v) {
    validInitialization(ID_OTHER_METHOD);
    // Zero becomes 1, so there are at least two places.
    model->setMaxPos(v == 0 ? 1 : v);
}

unsigned SliderUI::num() const {
    validInitialization(ID_OTHER_METHOD);
    return num_;
}

// --- the eight sliders ---

void GameView::readAndValidateParams(const Params& params) {
    requireParams(params);
    auto m = objectArg(params, 0, "model");
    auto c = objectArg(params, 1, "controller");
    auto clip = clipArg(params, 2, "room");
    // These type checks are what the static casts in `gameModel` and `onPositionChanged` rest on.
    if (!dynamic_cast<GameLogicModel*>(m.get()))
        throw sdk::core::ArgumentError("model (0) argument must be non-null (type Object)");
    if (!dynamic_cast<GameChangeNeighborController*>(c.get()))
        throw sdk::core::ArgumentError("controller (1) argument must be non-null (type Object)");
    model = std::move(m), controller = std::move(c), content = clip, room_ = std::move(clip);
}

GameLogicModel* GameView::gameModel() const { return static_cast<GameLogicModel*>(model.get()); }

void GameView::init(const Params& params) {
    ReusableObject::init(params);
    try {
        // The count is read once, so it must be in the model before this view is brought to life.
        const unsigned count = gameModel()->numSliders();
        for (unsigned k = 0; k < count; ++k) {
            auto slider = std::make_shared<SliderUI>(sounds_);
            slider->init({std::shared_ptr<platform::DisplayObject>(room_), static_cast<double>(k)});
            sliderList_.push_back(std::move(slider));
        }
    } catch (...) {
        // The slider that failed has taken itself down and is not in the list; only the finished
        // ones are destroyed here.
        for (const auto& slider : sliderList_) slider->destroy();
        sliderList_.clear();
        room_.reset();
        ViewComponent::destroy();
        throw;
    }
    // Lays out the table once by hand, as the listener for its changes is added only below.
    update();
    for (const auto& slider : sliderList_)
        listeners_.push_back(slider->addEventListener(SliderUI::POSITION_CHANGED, *this, [this](platform::Event& e) {
            auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
            if (trans) onPositionChanged(static_cast<unsigned>(trans->data().asInt()));
        }));
    listeners_.push_back(model->addEventListener(CHANGE, *this, [this](platform::Event&) { update(); }));
}

void GameView::update() {
    validInitialization(ID_OTHER_METHOD);
    const Value& table = gameModel()->sliderStates();
    for (size_t k = 0; k < sliderList_.size(); ++k) {
        const Value record = table.get("s" + std::to_string(k));
        // A missing or unreadable position is 0. The limits make the cast to unsigned hold: -3
        // becomes 0, and 5000 becomes 1000, which the slider then cuts to its own highest place.
        const long position = std::clamp(wholePosition(record.get("position")).value_or(0), 0L, 1000L);
        SliderUI& slider = *sliderList_[k];
        slider.setPosition(static_cast<unsigned>(position));
        const Value enabled = record.get("enabled");
        // Only a boolean false disables a slider; a missing value or one of another type leaves it
        // enabled.
        slider.setEnabled(enabled.isBool() ? enabled.asBool() : true);
    }
}

// Runs after a slider's own move of two. With sliders 2, 3 and 4 at 6, 5 and 6 and the rest at 7,
// releasing slider 3 upward takes it to 7, the rule takes both neighbours to 7, and the report
// below holds eight sevens.
void GameView::onPositionChanged(unsigned num) {
    if (num >= sliderList_.size()) return;
    auto rule = std::static_pointer_cast<GameChangeNeighborController>(controller);
    rule->calculateNewStateForNeighborSliders(num, sliderList_[num]->position());
    Value positions = Value::newList();
    // Read after the rule, whose change of the table has already set the sliders through `update`.
    // The list goes out after any release, won or not; `GameLogic` judges it.
    for (const auto& slider : sliderList_) positions.list()->push(Value(slider->position()));
    // Last: its answer may take the whole kit down.
    dispatchEvent(sdk::events::EventTrans("winGame", positions));
}

void GameView::replay() {
    // A release may win and take the kit down halfway: the list is walked from a copy.
    const auto sliders = sliderList_;
    for (const auto& slider : sliders) slider->replay();
}

void GameView::destroy() {
    validInitialization(ID_OTHER_METHOD);
    // The listeners go first, so nothing the sliders do while being taken down comes back to this
    // view.
    listeners_.clear();
    for (const auto& slider : sliderList_) slider->destroy();
    sliderList_.clear();
    room_.reset();
    ViewComponent::destroy();
}

}  // namespace Brimwald::script::minigames::plane
