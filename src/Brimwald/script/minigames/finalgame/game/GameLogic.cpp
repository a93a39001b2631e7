/*
 * Runs one level from table data. Construction tells the host the level number and hides the other
 * two clip sets, init builds the field and its objects, and setGameState puts the mirrors in
 * place. From then on events drive it: the laser's darken the lamps before a trace and test the
 * hits after it, the drag manager's switch the mirrors' dragging. The level must be owned by a
 * shared_ptr before init, because setGameState and most handlers call shared_from_this, and
 * destroy takes it down, not the destructor.
 */
#include "Brimwald/script/minigames/finalgame/game/GameLogic.h"

#include <algorithm>
#include <array>

#include "Brimwald/script/minigames/finalgame/game/FinalGameHost.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Lamp.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Laser.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Mirror.h"
#include "Brimwald/script/minigames/finalgame/utils/DragHelper.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "puzzleAdventure/minigames/MinigameServices.h"

namespace Brimwald::script::minigames::finalgame {

using platform::Value;

namespace {
using K = GameLogicLevel::Kind;
// Entry n - 1 holds level n: lamp container, lamp cells, the hits that win, then the mirrors with
// their first and start cells, all as (row, column). First cells serve only while init builds the
// level and may coincide: ef2 and ef3 of level 2 both begin on (16, 18) but start play on (26, 20)
// and (24, 14).
const std::array<GameLogicLevel::Table, 3> TABLES{{
    {1,
     "firstLevelContainer",
     {{"lamp0", {7, 27}}, {"lamp1", {27, 6}}},
     2,
     {{"ef", K::Mirror, "elem_full_FirstLevel", {16, 10}, {14, 16}},
      {"ef1", K::Mirror, "elem_full1_FirstLevel", {16, 18}, {10, 20}},
      {"et", K::GlassBottom, "elem_top_FirstLevel", {22, 20}, {20, 22}}}},
    {2,
     "secondLevelContainer",
     {{"lamp0", {8, 31}}, {"lamp1", {32, 29}}, {"lamp2", {31, 7}}},
     3,
     {{"ef", K::Mirror, "elem_full_SecondLevel", {16, 10}, {22, 20}},
      {"ef1", K::Mirror, "elem_full1_SecondLevel", {14, 20}, {10, 20}},
      {"ef2", K::Mirror, "elem_full2_SecondLevel", {16, 18}, {26, 20}},
      {"ef3", K::Mirror, "elem_full3_SecondLevel", {16, 18}, {24, 14}},
      {"el", K::HalfMirror, "elem_half1_SecondLevel", {22, 20}, {22, 28}},
      {"et", K::GlassBottom, "elem_top_SecondLevel", {22, 20}, {20, 22}}}},
    {3,
     "thirdLevelContainer",
     {{"lamp0", {8, 31}}, {"lamp1", {3, 19}}, {"lamp2", {27, 6}}, {"lamp3", {31, 7}}},
     4,
     {{"ef", K::Mirror, "elem_full_ThirdLevel", {22, 20}, {22, 20}},
      {"ef1", K::Mirror, "elem_full1_ThirdLevel", {10, 20}, {10, 20}},
      {"ef2", K::Mirror, "elem_full2_ThirdLevel", {18, 33}, {14, 28}},
      {"ef3", K::Mirror, "elem_full3_ThirdLevel", {24, 14}, {24, 14}},
      {"ef4", K::Mirror, "elem_full4_ThirdLevel", {14, 16}, {14, 16}},
      {"eh", K::HalfMirror, "elem_half_ThirdLevel", {22, 28}, {22, 28}},
      {"eh1", K::GlassLeft, "elem_half1_ThirdLevel", {26, 20}, {26, 20}},
      {"ed", K::HalfMirrorRight, "elem_bottom_ThirdLevel", {20, 34}, {20, 34}}}},
}};

// The glow of each level class: half bright before its first visit, never reset.
std::array<double, 3> glowAlphas{0.5, 0.5, 0.5};

// Kind::Mirror leaves the switch, so a value without a case of its own also yields a plain Mirror.
std::shared_ptr<Mirror> makeMirror(K kind) {
    switch (kind) {
        case K::GlassLeft: return std::make_shared<GlassLeft>();
        case K::HalfMirror: return std::make_shared<HalfMirror>();
        case K::HalfMirrorRight: return std::make_shared<HalfMirrorRight>();
        case K::GlassBottom: return std::make_shared<GlassBottom>();
        case K::Mirror: break;
    }
    return std::make_shared<Mirror>();
}

// Null when the parent is null, the child is missing or the child is no container, so callers test
// one result for all three.
std::shared_ptr<platform::DisplayObjectContainer> containerOf(
    const std::shared_ptr<platform::DisplayObjectContainer>& in, const std::string& name) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(in ? in->getChildByName(name) : nullptr);
}
}  // namespace

// A number outside 1 to 3 falls back to level 1.
const GameLogicLevel::Table& GameLogicLevel::table(int level) {
    return TABLES[(level >= 1 && level <= 3) ? level - 1 : 0];
}

// Has the same shape as gameState, so either result can be given to setGameState; for level 1,
// "ef" becomes {x: 14, y: 16}.
Value GameLogicLevel::startState(int level) {
    Value state = Value::newRecord();
    for (const MirrorRow& row : table(level).mirrors) {
        Value cell = Value::newRecord();
        cell.set("x", Value(row.start.x));
        cell.set("y", Value(row.start.y));
        state.set(row.key, cell);
    }
    return state;
}

double GameLogicLevel::glowAlpha(int level) { return glowAlphas[(level >= 1 && level <= 3) ? level - 1 : 0]; }

// The host is kept by reference and must outlive the level. The level's own clip set is not shown
// here; on a level change changeLevel does that.
GameLogicLevel::GameLogicLevel(FinalGameHost& host, int number) : host_(host), table_(table(number)) {
    host_.setLevel(table_.number);
    for (int other = 1; other <= 3; ++other)
        if (other != table_.number) host_.showLevelContent(other, false);
}

GameLogicLevel::~GameLogicLevel() = default;

void GameLogicLevel::init(std::shared_ptr<platform::DisplayObjectContainer> room) {
    room_ = std::move(room);
    canvas_ = std::make_shared<platform::Shape>();
    field_ = std::make_shared<GameField>();
    laser_ = std::make_shared<Laser>(table_.number);
    dragMgr_ = std::make_shared<DragHelper>(host_.hostServices());
    dragMgr_->init(room_);
    auto cover = std::dynamic_pointer_cast<platform::MovieClip>(room_ ? room_->getChildByName(COVER_MASK) : nullptr);
    if (cover) {
        cover->gotoAndStop(table_.number);
        // The cover ends up above the beam, so it must not take the presses meant for the mirrors
        // below.
        cover->setMouseEnabled(false);
        cover->setMouseChildren(false);
    }
    auto grid = containerOf(room_, GRID);
    if (!grid) LogError("The final game's room has no \"" + std::string(GRID) + "\"; its mirrors cannot be placed.");
    areas_.assign(DraggedBarrier::AREAS, nullptr);
    for (int k = 0; k < DraggedBarrier::AREAS; ++k) {
        areas_[k] = grid ? grid->getChildByName(AREA + std::to_string(k)) : nullptr;
        if (areas_[k]) areas_[k]->setAlpha(0);
        else if (grid)
            LogError("The final game's grid has no drop area \"" + std::string(AREA) + std::to_string(k) + "\".");
    }
    // The field needs its cells before any addObject: without them cell() returns null and a lamp
    // would enter none.
    field_->init();
    laser_->init(canvas_);
    // A mirror whose clip is missing is still created, because mirrors_[i] is matched with
    // table_.mirrors[i] by index when states are read and written.
    for (const MirrorRow& row : table_.mirrors) {
        auto mirror = makeMirror(row.kind);
        auto clip = grid ? grid->getChildByName(row.clip) : nullptr;
        if (!clip) LogError("The final game's grid has no mirror \"" + std::string(row.clip) + "\".");
        mirror->init(int(row.first.x), int(row.first.y), clip, room_, laser_, dragMgr_, areas_);
        mirrors_.push_back(std::move(mirror));
    }
    auto lampBox = containerOf(room_, table_.container);
    for (const LampRow& row : table_.lamps) {
        auto lamp = std::make_shared<Lamp>(host_.hostServices());
        auto clip =
            std::dynamic_pointer_cast<platform::MovieClip>(lampBox ? lampBox->getChildByName(row.clip) : nullptr);
        if (!clip) LogError("The final game's \"" + std::string(table_.container) + "\" has no \"" + row.clip + "\".");
        lamp->init(int(row.cell.x), int(row.cell.y), clip);
        lamps_.push_back(std::move(lamp));
    }
    // The order of entry is the order within a cell, which decides between barriers of equal code.
    field_->addObject(laser_);
    for (const auto& lamp : lamps_) field_->addObject(lamp);
    for (const auto& mirror : mirrors_) field_->addObject(mirror);
    // Traced before the listeners exist, so the provisional first cells can neither win nor
    // schedule a level change.
    laser_->update();
    dragMgr_->enable = true;
    if (room_) {
        canvas_->setPosition(CANVAS_X, CANVAS_Y);
        room_->addChild(canvas_);
        // The canvas was just added on top; the swap gives it the cover's old depth and puts the
        // cover above the beam.
        if (cover && cover->parent() == room_.get()) room_->swapChildren(canvas_.get(), cover.get());
    }
    applyFilters();
    listeners_.push_back(laser_->listen(Laser::PRE_UPDATED, *this, [this](platform::Event&) { onPreUpdated(); }));
    listeners_.push_back(laser_->listen(Laser::POST_UPDATED, *this, [this](platform::Event&) { isWinGame(); }));
    listeners_.push_back(
        dragMgr_->listen(DragHelper::PRE_START_DRAG, *this, [this](platform::Event&) { onPreStart(); }));
    listeners_.push_back(
        dragMgr_->listen(DragHelper::POST_STOP_DRAG, *this, [this](platform::Event&) { onPostStop(); }));
    if (room_)
        listeners_.push_back(
            room_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { applyFilters(); }));
    // Comes last, so that this trace is the first one the listeners hear.
    setGameState(startState(table_.number));
}

// A mirror without a record in the state goes to its start cell, and a missing coordinate falls
// back alone: on level 1, "ef" with only x = 16 lands on (16, 16).
void GameLogicLevel::setGameState(const Value& state) {
    if (destroyed_) return;
    auto keep = shared_from_this();
    for (size_t i = 0; i < mirrors_.size(); ++i) {
        const Value cell = state.get(table_.mirrors[i].key);
        const MirrorRow& row = table_.mirrors[i];
        const double x = cell.isRecord() ? cell.get("x").asNumber(row.start.x) : row.start.x;
        const double y = cell.isRecord() ? cell.get("y").asNumber(row.start.y) : row.start.y;
        mirrors_[i]->setXY(int(x), int(y));
    }
    laser_->update();
    // The trace may have won level 3 and closed the game, after which the mirrors must be left
    // alone.
    if (destroyed_) return;
    for (const auto& mirror : mirrors_) mirror->initStart();
}

Value GameLogicLevel::gameState() const {
    Value state = Value::newRecord();
    for (size_t i = 0; i < mirrors_.size(); ++i) {
        Value cell = Value::newRecord();
        cell.set("x", Value(double(mirrors_[i]->x())));
        cell.set("y", Value(double(mirrors_[i]->y())));
        state.set(table_.mirrors[i].key, cell);
    }
    return state;
}

// Does nothing before init or after destroy; the lock set by setLocked is a separate flag and
// stays as it is.
void GameLogicLevel::updateDragMgr() {
    if (dragMgr_ && !destroyed_) dragMgr_->enable = true;
}

void GameLogicLevel::setLocked(bool locked) {
    if (dragMgr_) dragMgr_->locked = locked;
}

// Without this a lamp the beam has left would stay lit, since a trace itself only turns lamps on.
void GameLogicLevel::onPreUpdated() {
    for (const auto& lamp : lamps_) lamp->turnLight(false);
}

// The hits must equal the table's number exactly. They count branches that end in a lamp, not
// distinct lamps, so two branches ending in one lamp give 2.
void GameLogicLevel::isWinGame() {
    if (destroyed_ || !laser_) return;
    auto keep = shared_from_this();
    // A trace cut off on a closed path is no solution, whatever it counted.
    if (laser_->wasCut() || laser_->numLamps != table_.hits) return;
    if (table_.number < 3) {
        // While a change is pending, further winning traces do not schedule a second one; a trace
        // that misses does not call the change off either.
        if (pending_) return;
        pending_ = std::make_unique<platform::Lifetime>();
        if (auto* services = host_.hostServices())
            services->callLater(
                LEVEL_CHANGE_DELAY, [this] { changeLevel(); }, *pending_);
        return;
    }
    host_.theEnd();
    // The host has closed: this level is taken down and only told the others.
    dispatchEvent(platform::Event(WIN_GAME));
}

// Runs from the timer that isWinGame set. The next level is started before this one is destroyed,
// and the clip sets are switched last, because a level's constructor hides the other sets but does
// not show its own. After destroy, table_ is still readable: it refers to the static tables, and
// keep holds the level.
void GameLogicLevel::changeLevel() {
    if (destroyed_) return;
    auto keep = shared_from_this();
    pending_.reset();
    host_.playLevelAnim();
    if (auto* services = host_.hostServices()) services->playSound(SOUND_LEVEL);
    if (table_.number == 1) {
        host_.setLevel(2);
        host_.startSecondLevel();
    } else {
        host_.setLevel(3);
        host_.startThirdLevel();
    }
    destroy();
    if (table_.number == 1) {
        host_.showLevelContent(1, false);
        host_.showLevelContent(2, true);
    } else {
        host_.showLevelContent(2, false);
        host_.showLevelContent(1, false);
        host_.showLevelContent(3, true);
    }
}

// Every mirror is told, not just the carried one; onPostStop undoes both steps when the drag ends.
void GameLogicLevel::onPreStart() {
    if (destroyed_) return;
    auto keep = shared_from_this();
    for (const auto& mirror : mirrors_) mirror->updateDrag(false);
    dispatchEvent(platform::Event(BLOCK_PANEL));
}

void GameLogicLevel::onPostStop() {
    if (destroyed_) return;
    auto keep = shared_from_this();
    for (const auto& mirror : mirrors_) mirror->updateDrag(true);
    dispatchEvent(platform::Event(UNBLOCK_PANEL));
}

// Runs once in init and then on each frame. The alpha is shared by all visits to a level: the
// first visit sets 0.52 at once and reaches 1.0 after about 25 calls, a later one continues from
// where it stood. filteredAlpha_ starts at -1, so a new canvas gets its filters even when the
// alpha is already 1.
void GameLogicLevel::applyFilters() {
    double& alpha = glowAlphas[table_.number - 1];
    alpha = std::min(1.0, alpha + GLOW_STEP);
    if (!canvas_ || alpha == filteredAlpha_) return;
    filteredAlpha_ = alpha;
    platform::GlowFilter glow;
    glow.color = 0xD23728;
    glow.alpha = alpha;
    glow.blurX = glow.blurY = 16;
    glow.strength = 3;
    platform::BlurFilter blur;
    blur.blurX = blur.blurY = 2;
    canvas_->setFilters({glow, blur});
}

void GameLogicLevel::destroy() {
    if (destroyed_) return;
    // Set before anything is torn down, so a nested call returns at once and the handlers that
    // test it do nothing.
    destroyed_ = true;
    auto keep = shared_from_this();
    // Listeners go first, so that events raised by the teardown below no longer reach this level.
    listeners_.clear();
    if (room_ && canvas_ && canvas_->parent() == room_.get()) room_->removeChild(canvas_.get());
    // Objects stay held until the level itself goes: a handler of theirs may still be unwinding.
    if (dragMgr_) dragMgr_->destroy();
    // The field goes before the mirrors and lamps are destroyed, because it asks its objects to
    // leave their cells.
    if (field_) field_->destroy();
    if (laser_) laser_->destroy();
    pending_.reset();
    for (const auto& mirror : mirrors_) mirror->destroy();
    for (const auto& lamp : lamps_) lamp->destroy();
}

}  // namespace Brimwald::script::minigames::finalgame
