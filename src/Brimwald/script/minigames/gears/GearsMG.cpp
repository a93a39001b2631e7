/*
 * Runs a puzzle in which the player pushes the next gear against a turning chain, and the gear
 * joins if the two touching sectors have the same colour. The room file gives the layouts,
 * `initGraphics` builds the gears and starts the turning timer, and `putNextGearOnField` brings up
 * one gear after another. A click starts a tween, and its end either joins the gear, scrolls and
 * saves, or sends it back. While a gear waits for a click it has index `nNextGearIndex_ - 1`, and
 * the last joined one is just before it. Late tween callbacks are told apart by `push_` and
 * `opening_`.
 */
#include "Brimwald/script/minigames/gears/GearsMG.h"

#include <cmath>
#include <pugixml.hpp>

#include "Brimwald/script/minigames/gears/Gear.h"
#include "Brimwald/script/minigames/gears/GearsData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/Easing.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/LibraryMgr.h"

namespace Brimwald::script::minigames::gears {

using platform::Value;
using puzzleAdventure::data::RecordList;
using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;
using puzzleAdventure::tools::Ease;
using puzzleAdventure::tools::GameTimer;

namespace {
// The scroll that follows the mesh of the gear before this index runs a sixth of its ticks.
constexpr int SHORT_SCROLL_INDEX = 6;
// The most gears that start invisible; `initGraphics` hides gears 1 to 5 and `fadeIn` shows them,
// both cut down to the gears there are.
constexpr int FADED_GEARS = 5;
constexpr double BLICK_ALPHA = 0.7;

double attr(const pugi::xml_node& node, const char* name, double fallback) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return fallback;
    // Text such as "inf" or "nan" can be read as a number too; it gives way to the fallback so
    // that it cannot reach positions or times.
    const double v = a.as_double(fallback);
    return std::isfinite(v) ? v : fallback;
}

std::string noDecimals(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

std::optional<double> storedNumber(const Value& record, const char* key) {
    auto n = RecordList::number(record.get(key));
    if (!n) return std::nullopt;
    return *n;
}

// A missing value, not-a-number and infinity all fail; the limit itself passes.
bool inRange(std::optional<double> v, double limit) { return v && std::isfinite(*v) && std::abs(*v) <= limit; }
}  // namespace

GearsMG::GearsMG() = default;
GearsMG::~GearsMG() = default;

std::unique_ptr<puzzleAdventure::data::LocationData> GearsMG::getNewSave() const {
    return std::make_unique<GearsData>();
}

// Null when there is no record or it is of another type; the callers check for that.
GearsData* GearsMG::gearsRecord() const { return dynamic_cast<GearsData*>(getSaveData()); }

// --- the data block ---

void GearsMG::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    // Cleared first, so that a second reading does not append to the old layouts.
    layouts_.clear();
    if (roomFile) {
        pugi::xml_node root = roomFile->node();
        pugi::xml_node data = root.child("data");
        // The block may sit directly under the node or one element deeper.
        if (!data) data = root.first_child().child("data");
        if (!data) LogError("The gears' room file has no <data> block; there is nothing to play.");
        // The colour matrix belongs to the `Sector` class and not to one gear, so the old one goes
        // before the new one is read.
        Sector::destroyColorMatrix();
        Sector::setColorMatrix(data.child("colors"));
        // The member's present value is the fallback, so an entry missing from the file leaves it
        // unchanged.
        firstGearSpeed_ = attr(data.child("firstGearSpeed"), "value", firstGearSpeed_);
        lowerPanelStartX_ = attr(data.child("lowerPanelStartX"), "value", lowerPanelStartX_);
        currentGearOffset_ = attr(data.child("currentGearOffset"), "value", currentGearOffset_);
        attackTime_ = attr(data.child("moveAnimTime"), "attack", attackTime_);
        retreatTime_ = attr(data.child("moveAnimTime"), "retreat", retreatTime_);
        cameraThresholdX_ = GAME_WIDTH / 2 + attr(data.child("cameraThresholdX_Offset"), "value", 300);
        for (pugi::xml_node g : data.child("gears").children("g")) {
            if (layouts_.size() >= MAX_GEARS) {
                LogError("The gears' room file names more than " + std::to_string(MAX_GEARS) +
                         " gears; the rest are left out.");
                break;
            }
            GearLayout layout;
            layout.startRotation = static_cast<int>(attr(g, "startRotation", 0));
            layout.fieldY = static_cast<int>(attr(g, "fieldY", 0));
            layout.size = attr(g, "size", 0);
            layout.frame = static_cast<int>(attr(g, "frame", 1));
            layout.shelfY = static_cast<int>(attr(g, "shelfY", 0));
            // The rows are joined top to bottom: rows "AB" and "CD" give "ABCD", the order
            // `setSectorColors` expects.
            for (pugi::xml_node row : g.child("fill").children("x")) layout.fill += row.text().as_string();
            if (layout.size <= 0 || layout.fill.size() != static_cast<size_t>(Gear::SECTORS))
                LogError("Gear " + std::to_string(layouts_.size()) +
                         " of the gears' room file has no size or not four colours.");
            layouts_.push_back(layout);
        }
        if (layouts_.size() < 2) LogError("The gears' room file names fewer than two gears; there is nothing to play.");
    }
    // The base call comes last because it takes the file over; the pointer is empty afterwards.
    ActivatingMinigame::initializeItems(std::move(roomFile), readRecord);
}

// --- opening ---

void GearsMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    // The fade callbacks watch this object. `closeView` drops it, which tells them that the
    // opening they belong to is over.
    opening_ = std::make_unique<platform::Lifetime>();
    blockClick_ = false;
    movingGear_.reset();
    auto room = view ? view->getLocationMov() : nullptr;
    firstGearX_ = std::abs(std::round(LAYOUT_WIDTH - GAME_WIDTH)) / 2;
    gearsContainer_ =
        room ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(GEARS_CONTAINER))
             : nullptr;
    if (!gearsContainer_ || layouts_.size() < 2) {
        if (!gearsContainer_) LogError("The gears' scene has no \"gearsContainer\"; the gears stay away.");
        return;
    }
    // Outside a running game the view registers its own root with the tweens. `tweenRoot_` is set
    // only in that case, so `closeView` undoes the registration only if it was made.
    if (!services().gameRunning() && view->content()) {
        tweenRoot_ = view->content();
        services().tweens().registerEvents(*tweenRoot_);
    }
    createGears();
    // `createGears` stops at the first clip it cannot make, so a short list means failure, and a
    // partial chain is not kept.
    if (gears_.size() != layouts_.size()) {
        LogError("The gears' library has no symbol \"gear\"; the gears stay away.");
        gears_.clear();
        return;
    }
    initGears();
    blockClick_ = false;
    nNextGearIndex_ = 1;
    rotateTimer_ = std::make_shared<GameTimer>(ROTATE_DELAY);
    rotateTick_ =
        rotateTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onRotateTick(); });
    // Saved while gears 1 and up still stand on the shelf, before the next call moves one, so that
    // `replay` can put them back there.
    for (const auto& gear : gears_) gear->saveState();
    rotateTimer_->start();
    // With the containers filled, or in free mode, play starts at once. The first pair is set up
    // before `loadGame`, so a refused record leaves a chain that can be played.
    if (areContainersFilled() || freeMode) {
        putNextGearOnField(true);
        loadGame();
        return;
    }
    // Otherwise gear 1 is only placed, not activated: the index stays 1, nothing turns and no
    // click is taken until `fadeIn` has finished.
    nailAndShadowAlpha(1);
    for (int k = 1; k <= FADED_GEARS && k < static_cast<int>(gears_.size()); ++k)
        gears_[static_cast<size_t>(k)]->content()->setAlpha(0);
    putNextGearOnField(false);
}

void GearsMG::createGears() {
    gears_.clear();
    gearListeners_.clear();
    for (size_t k = 0; k < layouts_.size(); ++k) {
        auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(GEAR_SYMBOL);
        auto clip = definition ? std::dynamic_pointer_cast<platform::MovieClip>(definition.create()) : nullptr;
        if (!clip) return;
        clip->setName("gear" + std::to_string(k));
        // Each picture has its own quadrants: the frame first, then the sectors are looked up.
        clip->gotoAndStop(layouts_[k].frame);
        auto gear = std::make_shared<Gear>(clip);
        gear->setFrameMultiplier(layouts_[k].frame);
        gears_.push_back(gear);
    }
    // One set of handles for each gear, so `listenGear` can index it directly.
    gearListeners_.resize(gears_.size());
}

// Resets angles, not places. The highlight and the pin get the opposite angle, so a gear starting
// at 90 has them at -90 and they look unturned.
void GearsMG::contentStartPosition() {
    for (size_t k = 0; k < gears_.size(); ++k) {
        const auto& clip = gears_[k]->content();
        clip->setRotation(layouts_[k].startRotation);
        if (auto blick = gears_[k]->child("blick")) {
            blick->setRotation(-layouts_[k].startRotation);
            blick->setAlpha(BLICK_ALPHA);
        }
        if (auto nail = gears_[k]->child("nail")) nail->setRotation(-layouts_[k].startRotation);
        if (auto shadow = gears_[k]->child("shadow")) shadow->setRotation(0);
    }
}

void GearsMG::initGears() {
    contentStartPosition();
    double s = lowerPanelStartX_;
    for (size_t k = 0; k < gears_.size(); ++k) {
        Gear& gear = *gears_[k];
        const GearLayout& layout = layouts_[k];
        gear.content()->setRotation(layout.startRotation);
        gear.setFieldY(layout.fieldY);
        gear.setSizeMultiplier(layout.size);
        gear.setSectorColors(layout.fill);
        if (k == 0) {
            gear.content()->setPosition(firstGearX_, layout.fieldY);
        } else {
            // Neighbours on the shelf end up half the sum of their sizes apart. From s = 100,
            // sizes 40 and 60 give x = 70, then s = 180 and x = 120.
            gear.content()->setPosition((s + layout.size) / 2, layout.shelfY);
            s += 2 * layout.size;
        }
        gearsContainer_->addChild(gear.content());
    }
    // Only the first gear gets its step from the file; each later one derives it from the gear
    // before it.
    gears_[0]->setRotationStep(firstGearSpeed_);
}

void GearsMG::putNextGearOnField(bool activate) {
    const auto c = static_cast<size_t>(nNextGearIndex_);
    if (c == 0 || c >= gears_.size()) return;
    const Gear& before = *gears_[c - 1];
    Gear& gear = *gears_[c];
    // Puts the gear to the right of its neighbour, with `currentGearOffset_` added between the two
    // rims.
    gear.content()->setPosition(before.x() + before.radius() + currentGearOffset_ + gear.radius(), gear.fieldY());
    if (!activate) return;
    // The opposite sign and the ratio of the radii make both rims run at the same speed: step 2 at
    // radius 60 drives radius 30 at -4, and 2 x 60 = 4 x 30.
    gear.setRotationStep(-before.rotationStep() * before.radius() / gear.radius());
    listenGear(c);
    nailAndShadowAlpha(static_cast<int>(c));
    // From here on the gear just placed is the waiting one, at `nNextGearIndex_ - 1`. The callers
    // that activate a gear rely on this.
    nNextGearIndex_ = static_cast<int>(c) + 1;
}

void GearsMG::listenGear(size_t index) {
    auto hit = gears_[index]->child("hit");
    if (!hit) return;
    auto& handles = gearListeners_[index];
    // The old handles go first, so that listening again does not double the clicks.
    handles.clear();
    using platform::MouseEvent;
    handles.push_back(hit->listen(MouseEvent::CLICK, *this, [this](platform::Event&) { onClickGear(); }));
    handles.push_back(hit->listen(MouseEvent::ROLL_OVER, *this,
                                  [](platform::Event&) { CursorController::setCursorByType(CursorType::HAND_TOUCH); }));
    handles.push_back(hit->listen(MouseEvent::ROLL_OUT, *this,
                                  [](platform::Event&) { CursorController::setCursorByType(CursorType::DEFAULT); }));
}

void GearsMG::unlistenGears() {
    for (auto& handles : gearListeners_) handles.clear();
}

bool GearsMG::takesClicks(size_t gear) const { return gear < gearListeners_.size() && !gearListeners_[gear].empty(); }

void GearsMG::nailAndShadowAlpha(int n) {
    for (size_t k = 0; k < gears_.size(); ++k) {
        // Shows the pins of the first n gears, those already fixed to the chain; a waiting gear
        // has none.
        if (auto nail = gears_[k]->child("nail")) nail->setAlpha(static_cast<int>(k) < n ? 1 : 0);
        if (auto shadow = gears_[k]->child("shadow")) shadow->setAlpha(SHADOW_ALPHA);
        gears_[k]->placeShadow();
    }
}

// --- the start ---

void GearsMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    if (gears_.empty()) return;
    // With only three gears the fade starts at gear 2.
    fadeIn(std::min<int>(FADED_GEARS, static_cast<int>(gears_.size()) - 1));
    startSound_.play(services(), "SND511");
    if (auto item = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(getItem(GEARS_SOUND))) {
        const int final = item->getStateNumByName("final");
        // Only reached if the item has a "final" state and is not in it yet.
        if (final >= 0 && item->getCurrentLabelName() != "final") item->activateNextState(final);
    }
}

// Gears 5 to 1 fade in one after the other; after gear 1 the chain starts.
void GearsMG::fadeIn(int gear) {
    // The end of the recursion, and also the way in when the view is not open: the chain then
    // starts without a fade.
    if (gear < 1 || !opening_) {
        putNextGearOnField(true);
        return;
    }
    // A fade may end after `closeView` has emptied `gears_`; the expired watch then stops the next
    // one from starting.
    std::weak_ptr<const void> alive = opening_->watch();
    services().tweens().startEased(gears_[static_cast<size_t>(gear)]->content(), {"alpha"}, {1}, FADE_TIME,
                                   Ease::Linear, 0, [this, alive, gear] {
                                       if (!alive.expired()) fadeIn(gear - 1);
                                   });
}

// --- turning ---

void GearsMG::onRotateTick() {
    const int count = static_cast<int>(gears_.size());
    // With 8 gears and a next index of 4, gears 0 to 2 turn and gear 3 waits still. At index 8 m
    // is 7, so the whole chain turns and the step below turns gear 7 a second time in the same
    // tick.
    const int m = nNextGearIndex_ == count ? count - 1 : nNextGearIndex_ - 2;
    for (int k = 0; k <= m && k < count; ++k) gears_[static_cast<size_t>(k)]->rotate();
    // The last gears turn while they wait, the very last one twice as fast.
    if (nNextGearIndex_ >= count - 2 && nNextGearIndex_ >= 2)
        gears_[static_cast<size_t>(nNextGearIndex_ - 1)]->rotate();
}

// --- pushing ---

double GearsMG::getAngleBetweenPoints(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    // `atan` covers only half a turn, so the signs of dx and dy pick the rest, with y pointing
    // down. From (0, 0), the point (10, -10) gives -45 + 360 = 315 and (-10, 10) gives -45 + 180 =
    // 135. Straight right gives 360, which `sectorIndexUnderAngle` folds back to 0.
    const double t = std::atan(dy / dx) * Gear::DEGREES_PER_RADIAN;
    if (dx < 0) return t + 180;
    if (dy <= 0) return t + 360;
    return t;
}

// The x at which the two rims touch. The centres must then be the sum of the radii apart, and
// their heights are fixed: radii 60 and 40 with a height difference of 60 give sqrt(10000 - 3600)
// = 80 to the right of the joined gear. If the height difference exceeds the sum, the root is not
// a number and there is no contact.
std::optional<double> GearsMG::contactX() const {
    if (nNextGearIndex_ < 2 || static_cast<size_t>(nNextGearIndex_) > gears_.size()) return std::nullopt;
    const Gear& a = *gears_[static_cast<size_t>(nNextGearIndex_ - 2)];
    const Gear& b = *gears_[static_cast<size_t>(nNextGearIndex_ - 1)];
    const double dy = a.y() - b.y(), reach = a.radius() + b.radius();
    const double root = std::sqrt(reach * reach - dy * dy);
    if (std::isnan(root)) return std::nullopt;
    return a.x() + root;
}

// Compares the sectors that face each other along the line between the centres. The angles are
// read when this is called, so what counts is how the gears stand at the moment of contact, not at
// the click. A gear without the sector asked for never connects.
bool GearsMG::canConnectGears() const {
    if (nNextGearIndex_ < 2 || static_cast<size_t>(nNextGearIndex_) > gears_.size()) return false;
    const Gear& a = *gears_[static_cast<size_t>(nNextGearIndex_ - 2)];
    const Gear& b = *gears_[static_cast<size_t>(nNextGearIndex_ - 1)];
    const Sector* sa = a.getSectorUnderAngle(getAngleBetweenPoints(a.x(), a.y(), b.x(), b.y()));
    const Sector* sb = b.getSectorUnderAngle(getAngleBetweenPoints(b.x(), b.y(), a.x(), a.y()));
    return sa && sb && sa->getColor() == sb->getColor();
}

void GearsMG::onClickGear() {
    if (blockClick_ || nNextGearIndex_ < 2 || static_cast<size_t>(nNextGearIndex_) > gears_.size()) return;
    const auto contact = contactX();
    const Gear& a = *gears_[static_cast<size_t>(nNextGearIndex_ - 2)];
    auto current = gears_[static_cast<size_t>(nNextGearIndex_ - 1)];
    if (!contact) {
        LogError("Gears #" + std::to_string(nNextGearIndex_ - 1) + "|#" + std::to_string(nNextGearIndex_) +
                 " do not connect on Y scale (deltaY(" + noDecimals(current->y() - a.y()) + ") > Radius1(" +
                 noDecimals(a.radius()) + ") + Radius2(" + noDecimals(current->radius()) + "))");
        return;
    }
    movingGear_ = current;
    // Nothing moves here: the gear only remembers its present x, which the retreat uses as its
    // target.
    current->setPosition(current->x());
    // Clicks stay blocked until the retreat ends, the next gear is ready or the scroll has
    // finished.
    blockClick_ = true;
    // Each push has its own number, and the callback carries it. Once `push_` moves on, an older
    // callback sees that it is out of date and returns.
    const unsigned push = ++push_;
    services().tweens().startEased(current->content(), {"x"}, {*contact}, attackTime_, Ease::Linear, 0,
                                   [this, push] { onAttackEnd(push); });
}

void GearsMG::onAttackEnd(unsigned push) {
    if (push != push_ || gears_.empty()) return;
    const auto index = static_cast<size_t>(nNextGearIndex_ - 1);
    // A joined gear must take no more clicks; a rejected one is listened to again below.
    gearListeners_[index].clear();
    movingGear_.reset();
    if (canConnectGears()) {
        hitSound_.play(services(), "SND508");
        if (nNextGearIndex_ < static_cast<int>(gears_.size())) {
            putNextGearOnField(true);
            // The index has already moved on, so this measures the new waiting gear and not the
            // one just joined.
            const double d = moveCamera();
            // Without a scroll clicks are free at once; with one, the last tick of `onCameraMove`
            // frees them.
            if (d == 0) blockClick_ = false;
            saveGame(d);
            return;
        }
        // That was the last gear: the chain stops before the final steps begin.
        stopTimers();
        if (freeMode) onFinalAnimEnd();
        else winAndClose();
        return;
    }
    auto current = gears_[index];
    movingGear_ = current;
    services().tweens().startEased(current->content(), {"x"}, {current->position()}, retreatTime_, Ease::Linear, 0,
                                   [this, push] { onRetreatEnd(push); });
    hitSound_.play(services(), "SND510");
    listenGear(index);
}

void GearsMG::onRetreatEnd(unsigned push) {
    if (push != push_) return;
    movingGear_.reset();
    blockClick_ = false;
}

void GearsMG::stopMovingGear() {
    // Raising the number first makes a callback that still arrives harmless to the state.
    ++push_;
    if (movingGear_ && movingGear_->content()) services().tweens().stopAnimation(movingGear_->content());
    movingGear_.reset();
}

// --- scrolling ---

std::shared_ptr<platform::DisplayObject> GearsMG::background(const char* name) const {
    auto room = view ? view->getLocationMov() : nullptr;
    return room ? room->getChildByName(name) : nullptr;
}

double GearsMG::moveCamera() {
    // Negative once the waiting gear stands right of the threshold: at 900 and x = 1100 the scene
    // has to move by -200. The result 0 means that no scroll was started.
    const double d = cameraThresholdX_ - gears_[static_cast<size_t>(nNextGearIndex_ - 1)]->x();
    bool turning = false;
    for (const auto& gear : gears_) turning = turning || gear->isRotate();
    if (!(d < 0) || !turning) return 0;
    stopCamera();
    cameraDistance_ = d;
    cameraTicks_ = 0;
    cameraTimer_ = std::make_shared<GameTimer>(CAMERA_DELAY);
    cameraTick_ =
        cameraTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onCameraMove(); });
    cameraTimer_->start();
    return d;
}

void GearsMG::onCameraMove() {
    const int full = static_cast<int>(TIME_CAMERA_MOVE / ROTATE_DELAY);
    const double step = cameraDistance_ / full;
    // The step stays the same and only the number of ticks shrinks. With 60 ticks and a distance
    // of -240 each step is -4; the short run makes 10 of them.
    const int n = nNextGearIndex_ == SHORT_SCROLL_INDEX ? full / 6 : full;
    for (const auto& gear : gears_) gear->content()->setX(gear->x() + step);
    for (const char* name : BACKGROUNDS)
        if (auto clip = background(name)) clip->setX(clip->x() + step);
    // The last tick ends the scroll and allows clicks again; it plays no sound.
    if (++cameraTicks_ == n) {
        stopCamera();
        blockClick_ = false;
        return;
    }
    startSound_.play(services(), "SND507");
}

void GearsMG::stopCamera() {
    cameraTick_.reset();
    if (cameraTimer_) cameraTimer_->stop();
    cameraTimer_.reset();
}

// --- the record ---

void GearsMG::saveGame(double d) {
    auto* record = gearsRecord();
    if (!record) return;
    // This runs right after `moveCamera`, before the first tick, so the distance is not yet in the
    // positions and is added to them. It is cut towards zero to whole pixels: -200.7 adds -200.
    const double shift = std::trunc(d);
    Value position = Value::newRecord();
    for (size_t k = 0; k < gears_.size(); ++k) {
        Value gear = Value::newRecord();
        gear.set("rotation", Value(gears_[k]->rotation()));
        gear.set("x", Value(gears_[k]->x() + shift));
        gear.set("y", Value(gears_[k]->y()));
        gear.set("rotationStep", Value(gears_[k]->rotationStep()));
        position.set(std::to_string(k), gear);
    }
    for (const char* name : BACKGROUNDS) {
        auto clip = background(name);
        position.set(name, Value((clip ? clip->x() : 0.0) + shift));
    }
    // The index has already moved past the new waiting gear, so the first mesh stores 3. That is
    // why `loadGame` accepts nothing lower.
    position.set("nNextGearIndex", Value(static_cast<double>(nNextGearIndex_)));
    record->setPosition(position);
}

void GearsMG::loadGame() {
    contentStartPosition();
    auto* record = gearsRecord();
    if (!record || freeMode) return;
    const Value position = record->getPosition();
    if (position.isNone()) return;
    // All values are read and checked before any is applied, so a refusal cannot leave half of a
    // stored chain on the field.
    auto refuse = [this](const std::string& why) {
        LogError("The gears' stored chain is left out (" + why + "); the chain starts again.");
    };
    if (!position.isRecord()) return refuse("it is no record");
    const int count = static_cast<int>(gears_.size());
    const auto next = storedNumber(position, "nNextGearIndex");
    // Must be a whole number from 3, the value after the first mesh, up to the number of gears.
    if (!next || *next != std::floor(*next) || *next < 3 || *next > count)
        return refuse("the next gear is out of range");
    const int saved = static_cast<int>(*next);
    struct Place {
        double rotation, x, y, step;
    };
    std::vector<Place> places;
    for (int k = 0; k < count; ++k) {
        const Value gear = position.get(std::to_string(k));
        if (!gear.isRecord()) return refuse("gear " + std::to_string(k) + " is missing");
        const auto rotation = storedNumber(gear, "rotation"), x = storedNumber(gear, "x"), y = storedNumber(gear, "y");
        const auto step = storedNumber(gear, "rotationStep");
        if (!inRange(rotation, 360) || !inRange(x, STORED_LIMIT) || !inRange(y, STORED_LIMIT) || !step)
            return refuse("gear " + std::to_string(k) + " has no place");
        // The meshed gears turn: their step must be a number.
        if (k <= saved - 2 && !inRange(step, 360)) return refuse("gear " + std::to_string(k) + " has no step");
        places.push_back({*rotation, *x, *y, *step});
    }
    std::vector<double> backgrounds;
    for (const char* name : BACKGROUNDS) {
        const auto x = storedNumber(position, name);
        if (!inRange(x, STORED_LIMIT)) return refuse(std::string("\"") + name + "\" has no place");
        backgrounds.push_back(*x);
    }
    // The checks are done. The listeners of the pair set up by `initGraphics` go, since another
    // gear may be waiting now.
    unlistenGears();
    for (size_t k = 0; k < gears_.size(); ++k) {
        Gear& gear = *gears_[k];
        gear.content()->setRotation(places[k].rotation);
        gear.content()->setPosition(places[k].x, places[k].y);
        gear.setRotationStep(places[k].step);
        for (const char* name : {"nail", "blick"})
            if (auto part = gear.child(name)) part->setRotation(-places[k].rotation);
    }
    // One step back, so that `putNextGearOnField` sets the waiting gear up anew: for a stored 4 it
    // places gear 3 beside gear 2, derives its step, listens to it and brings the index back to 4.
    // The place stored for that gear is replaced.
    nNextGearIndex_ = saved - 1;
    putNextGearOnField(true);
    for (size_t i = 0; i < backgrounds.size(); ++i)
        if (auto clip = background(BACKGROUNDS[i])) clip->setX(backgrounds[i]);
    nailAndShadowAlpha(nNextGearIndex_ - 1);
}

// --- replay, skip ---

void GearsMG::replay() {
    if (gears_.empty()) return;
    nailAndShadowAlpha(1);
    // `resetState` restores only the clip of a gear, so the highlight and the pin need this to
    // match the starting angle again.
    contentStartPosition();
    unlistenGears();
    // The tween must stop before the places are restored, or it would go on moving the gear away
    // from the shelf.
    stopMovingGear();
    stopCamera();
    blockClick_ = false;
    if (gearsContainer_) gearsContainer_->setX(0);
    for (const auto& gear : gears_) gear->resetState();
    nNextGearIndex_ = 1;
    // The first gear kept its step through the reset, so the second can derive its own from it.
    putNextGearOnField(true);
    for (const char* name : BACKGROUNDS)
        if (auto clip = background(name)) clip->setX(0);
    // An empty record makes `loadGame` leave the starting chain as it is.
    if (auto* record = gearsRecord()) record->setPosition(Value::null());
}

void GearsMG::skipGame() {
    // The chain stops first, then the same ending as a win follows.
    stopTimers();
    winAndClose();
}

// --- closing ---

void GearsMG::stopTimers() {
    rotateTick_.reset();
    if (rotateTimer_) rotateTimer_->stop();
    rotateTimer_.reset();
    stopCamera();
}

void GearsMG::closeView() {
    // Ended first, so that a fade finishing during the teardown starts nothing new.
    opening_.reset();
    unlistenGears();
    stopTimers();
    blockClick_ = false;
    stopMovingGear();
    for (const auto& gear : gears_) {
        // The tween has to be stopped while the clip is still held, because `destroy` lets go of
        // it.
        if (gear->content()) services().tweens().stopAnimation(gear->content());
        gear->destroy();
    }
    gears_.clear();
    gearListeners_.clear();
    gearsContainer_.reset();
    hitSound_.release();
    startSound_.release();
    if (tweenRoot_) {
        // Moved out first, so the member is already empty when the root is unregistered.
        auto root = std::move(tweenRoot_);
        services().tweens().unregisterEvents(*root);
    }
    ActivatingMinigame::closeView();
}

void GearsMG::destroy() {
    // The matrix is shared through the class, so no gear's own `destroy` would release it.
    Sector::destroyColorMatrix();
    stopTimers();
    ActivatingMinigame::destroy();
}

}  // namespace Brimwald::script::minigames::gears
