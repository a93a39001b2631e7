#include "puzzleAdventure/minigames/lock/LockMG.h"

#include <cmath>

#include "platform/display/MovieClip.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/lock/LockData.h"
#include "puzzleAdventure/minigames/lock/WallPolygon.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::minigames::lock {

using items::StatedItem;
using platform::Value;

namespace {
constexpr const char* INITIAL = "initial";
constexpr const char* ACT_1 = "act_1";
constexpr const char* FINAL = "final";
constexpr const char* BOOK_OPENED = "book_opened";
constexpr const char* BOOK_CLOSE = "book_close";
/// At most this many wall-set codes are read from a record.
constexpr size_t MAX_CODES = 16;

bool inside(double x, double y, double x0, double x1, double y0, double y1) {
    return x0 < x && x < x1 && y0 < y && y < y1;
}
}  // namespace

LockMG::LockMG() = default;
LockMG::~LockMG() = default;

std::unique_ptr<data::LocationData> LockMG::getNewSave() const { return std::make_unique<LockData>(); }

LockData* LockMG::lockRecord() const { return dynamic_cast<LockData*>(getSaveData()); }

// --- opening ---

void LockMG::attachView(const std::shared_ptr<locations::LocationViewBase>& newView) {
    ActivatingMinigame::attachView(newView);
    // A record that holds the exit wins again while it opens; the base's opening has shown the
    // buttons the win hides.
    if (winPending_) {
        hideBtnReplay();
        hideQuestionMark();
        hideSkipButton();
    }
}

void LockMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    isBookOpen = false;
    isWin = false;
    winPending_ = false;
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    bookOpened_ = bus.listen(BOOK_OPENED, *this, [this](platform::Event& e) {
        auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
        onChangeBook(trans && trans->data().truthy());
    });
    // The strategy guide tells its closing only so.
    bookClosed_ = bus.listen(BOOK_CLOSE, *this, [this](platform::Event&) { onChangeBook(false); });

    auto room = view ? view->getLocationMov() : nullptr;
    aParts.clear();
    aHints.clear();
    for (int i = 1; i <= NUM_PART; ++i) {
        auto part = std::dynamic_pointer_cast<StatedItem>(getItem("part" + std::to_string(i)));
        if (!part) LogError("The lock has no part \"part" + std::to_string(i) + "\"; its milestone shows nothing.");
        else if (part->getContent()) part->getContent()->setMouseEnabled(false);
        aParts.push_back(part);
    }
    for (int i = 1; i <= NUM_HINT; ++i) {
        auto hint =
            room ? std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("hint" + std::to_string(i)))
                 : nullptr;
        if (!hint) LogError("The lock's scene has no hint light \"hint" + std::to_string(i) + "\".");
        else {
            hint->gotoAndStop(FINAL);
            hint->setMouseEnabled(false);
        }
        aHints.push_back(hint);
    }
    if (auto hallway = services().room(HALLWAY))
        bkgLockMg = std::dynamic_pointer_cast<StatedItem>(hallway->getItem(HALLWAY_LOCK));
    if (!bkgLockMg) LogError("The hallway has no \"" + std::string(HALLWAY_LOCK) + "\"; its lock picture stays.");
    roundWall = std::dynamic_pointer_cast<StatedItem>(getItem(ROUND_WALL));
    if (!roundWall) LogError("The lock has no \"" + std::string(ROUND_WALL) + "\".");
    else if (roundWall->getContent()) roundWall->getContent()->setMouseEnabled(false);

    createWorld();
    arrowPositionX = ARROW_SATRT_X / double(PhysVal::RATIO);
    arrowPositionY = (ARROW_SATRT_Y + PhysVal::RATIO) / double(PhysVal::RATIO);
    arrowPositionAngle = 0;
    numHintOn = 0;
    numSavePolygon.clear();
    coordNexus.clear();
    loadGame();
    if (numSavePolygon.empty()) createWalls1();
    for (const std::string& code : numSavePolygon) {
        if (code == "1") createWalls1();
        else if (code == "2") createWalls2();
        else if (code == "3") createWalls3();
        else if (code == "4") createWalls4(ANGLE_POSITION1);
        else if (code == "8") createWalls4(ANGLE_POSITION2);
        else if (code == "5") createWalls5();
        else if (code == "6") createWalls6();
        else if (code == "7") createWalls7();
    }
    createArrow();
    if (room) frame_ = room->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { Update(); });
    if (areContainersFilled()) startLock();
    timer = std::make_shared<platform::Timer>(timeOfClick);
}

// --- the start ---

void LockMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    advance(bkgLockMg, 1);
    auto part1 = aParts.empty() ? nullptr : aParts[0];
    if (part1 && atInitial(part1)) {
        setHint(0, true);
        part1Changed_ =
            part1->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { activateGame(); });
        advance(part1, 1);
    }
}

void LockMG::activateGame() {
    auto part1 = aParts.empty() ? nullptr : aParts[0];
    if (part1 && label(part1) == FINAL) {
        part1Changed_.reset();
        startLock();
    }
    showHint();
}

void LockMG::showHint() {
    presentation().sendRequest(data::HintData::ON_NO_ITEM_USED, START_REMARK_ITEM, "m1", Value(), false);
}

void LockMG::startLock() {
    if (numHintOn >= 0) setHint(numHintOn, true);
    // While the win delay runs the head stays out of reach.
    if (winPending_) return;
    isChangeCoord = false;
    armHead(true);
}

// --- the rules ---

bool LockMG::wallSetPresent(int set) const { return set >= 1 && set <= WALL_SETS && !aWall[set - 1].empty(); }

size_t LockMG::wallCount(int set) const { return set >= 1 && set <= WALL_SETS ? aWall[set - 1].size() : 0; }

void LockMG::checkArrowPosition() {
    const double x = arrowX, y = arrowY;
    auto present = [this](int set) { return wallSetPresent(set); };
    // 1
    if ((inside(x, y, 460, 535, 285, 360) || inside(x, y, 720, 860, 410, 510)) && !present(4) && atInitial(roundWall))
        createWalls4(ANGLE_POSITION1);
    // 2
    if (inside(x, y, 390, 460, 150, 330) && present(4)) removeSet(4);
    if (inside(x, y, 770, 945, 510, 670) && present(4) && atInitial(roundWall)) removeSet(4);
    // 3
    if (inside(x, y, 470, 620, 265, 390) && !present(1) && atInitial(roundWall)) createWalls1();
    // 4
    if (inside(x, y, 590, 685, 390, 450) && present(1)) removeSet(1);
    // 5
    if (inside(x, y, 630, 715, 470, 525) && !present(2) && atInitial(roundWall)) createWalls2();
    if (inside(x, y, 510, 600, 520, 670) && !present(2)) createWalls2();
    // 6
    if ((inside(x, y, 590, 685, 390, 450) || inside(x, y, 360, 480, 555, 670)) && present(2)) removeSet(2);
    // 7
    if (inside(x, y, 620, 670, 580, 670) && !present(3)) createWalls3();
    if (inside(x, y, 470, 525, 385, 425) && !present(3) && !atInitial(roundWall)) createWalls3();
    // 8
    if ((inside(x, y, 770, 945, 510, 670) || inside(x, y, 570, 635, 365, 500)) && present(3)) removeSet(3);
    // 9
    if (inside(x, y, 325, 490, 430, 465) && !present(4)) {
        if (aParts.size() > 4 && atInitial(aParts[4])) {
            setHint(3, false);
            setHint(4, true);
        }
        createWalls4(ANGLE_POSITION2);
    }
    // 10
    if (inside(x, y, 360, 480, 555, 670) && present(4)) removeSet(4);
    // 11
    if (inside(x, y, 705, 735, 300, 455) && !present(5) && !atInitial(roundWall)) createWalls5();
    // 12
    if (inside(x, y, 570, 635, 365, 500) && present(5)) removeSet(5);
    // 13
    if (x > EXIT_X && !present(7)) createWalls7();
}

void LockMG::buildSet(int set, int angle) {
    auto& walls = aWall[set - 1];
    // A set stands once: a record that lists it beside the set that brings it builds it once.
    if (!walls.empty()) return;
    const bool ring = set == 4;
    const size_t rows = WallPolygon::rowCount(set);
    for (size_t row = 0; row < rows; ++row)
        walls.push_back(std::make_unique<WallPolygon>(ring ? WallPolygon::RING_CENTRE : WallPolygon::Point{0, 0}, set,
                                                      row, ring ? angle : 0));
}

void LockMG::removeSet(int set) {
    auto& walls = aWall[set - 1];
    for (auto& wall : walls) wall->clearBody();
    walls.clear();
}

void LockMG::createWalls1() { buildSet(1, 0); }

void LockMG::createWalls2() {
    if (aParts.size() > 1 && atInitial(aParts[1])) {
        advance(aParts[1], 1);
        advance(bkgLockMg, 3);
        setHint(1, false);
        setHint(2, true);
    }
    buildSet(2, 0);
}

void LockMG::createWalls3() {
    if (aParts.size() > 2 && atInitial(aParts[2])) {
        advance(aParts[2], 1);
        advance(bkgLockMg, 4);
        setHint(2, false);
        if (roundWall) {
            roundChanged_ =
                roundWall->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { roundStop(); });
            advance(roundWall, 1);
        }
        createWalls6();
    }
    buildSet(3, 0);
}

void LockMG::createWalls4(int angle) {
    if (aParts.size() > 3 && atInitial(aParts[3])) {
        advance(aParts[3], 1);
        advance(bkgLockMg, 2);
        setHint(0, false);
        setHint(1, true);
    }
    buildSet(4, angle);
}

void LockMG::createWalls5() {
    if (aParts.size() > 4 && atInitial(aParts[4])) {
        advance(aParts[4], 1);
        advance(bkgLockMg, 5);
        setHint(4, false);
    }
    buildSet(5, 0);
}

void LockMG::createWalls6() { buildSet(6, 0); }

void LockMG::createWalls7() {
    buildSet(7, 0);
    win();
}

void LockMG::roundStop() {
    if (label(roundWall) != FINAL) return;
    roundChanged_.reset();
    setHint(3, true);
}

// --- the win ---

void LockMG::win() {
    destroyMouse();
    isDragAndDrop = false;
    dragSoundCheck_ = false;
    soundMoving.stop();
    hideBtnReplay();
    hideQuestionMark();
    hideSkipButton();
    armHead(false);
    soundFinalAnim.play(services(), "SND187");
    winPending_ = true;
    indexOfTimeout = std::make_unique<platform::Lifetime>();
    services().callLater(
        WIN_DELAY, [this] { closeGame(); }, *indexOfTimeout);
}

void LockMG::closeGame() {
    indexOfTimeout.reset();
    if (isBookOpen) {
        isWin = true;
        return;
    }
    winPending_ = false;
    isWin = false;
    winAndClose();
}

void LockMG::onChangeBook(bool open) {
    isBookOpen = open;
    if (isWin && !isBookOpen) closeGame();
}

void LockMG::skipGame() { winAndClose(); }

// --- replay ---

void LockMG::replay() {
    if (isPulling() || isDragAndDrop) {
        clickAndUp();
        isDragAndDrop = false;
    }
    // A reset maze is not the one that reached the exit: the pending win goes.
    indexOfTimeout.reset();
    winPending_ = false;
    isWin = false;
    soundFinalAnim.release();
    armHead(false);
    destroyBodies();
    clearAllArray();
    createWalls1();
    arrowPositionX = ARROW_SATRT_X / double(PhysVal::RATIO);
    arrowPositionY = (ARROW_SATRT_Y + PhysVal::RATIO) / double(PhysVal::RATIO);
    arrowPositionAngle = 0;
    createArrow();
    for (size_t i = 1; i < aParts.size(); ++i) advance(aParts[i], 0);
    for (int i = 0; i < NUM_HINT; ++i) setHint(i, false);
    roundChanged_.reset();
    advance(roundWall, 0);
    advance(bkgLockMg, 1);
    numHintOn = 0;
    startLock();
}

// --- the record ---

int LockMG::hintLightOn() const {
    for (size_t i = 0; i < aHints.size(); ++i)
        if (aHints[i] && aHints[i]->currentLabel() == INITIAL) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> LockMG::liveSetCodes() const {
    std::vector<std::string> codes;
    for (int set = 1; set <= WALL_SETS; ++set) {
        if (!wallSetPresent(set)) continue;
        if (set == 4) codes.push_back(atInitial(roundWall) ? "4" : "8");
        else codes.push_back(std::to_string(set));
    }
    return codes;
}

void LockMG::saveGame() {
    auto* record = lockRecord();
    auto part1 = aParts.empty() ? nullptr : aParts[0];
    if (!record || !arrow || !part1 || atInitial(part1)) return;
    int numHint = hintLightOn();
    if (numHint < 0) {
        if (label(roundWall) == ACT_1) numHint = 3;
        else if (label(part1) == ACT_1) numHint = 0;
    }
    const NexusPose head = headPose();
    Value polygons = Value::newList();
    const auto codes = liveSetCodes();
    for (const std::string& code : codes) polygons.list()->push(Value(code));
    Value links = Value::newList();
    const std::vector<NexusPose> poses = isChangeCoord ? linkPoses() : coordNexus;
    for (const NexusPose& pose : poses) {
        Value row = Value::newList();
        row.list()->push(Value(pose.x));
        row.list()->push(Value(pose.y));
        row.list()->push(Value(pose.angle));
        links.list()->push(row);
    }
    Value position = Value::newRecord();
    position.set("numHint", Value(numHint));
    position.set("positionX", Value(head.x));
    position.set("positionY", Value(head.y));
    position.set("positionAngle", Value(head.angle));
    position.set("savePolygon", polygons);
    position.set("lengthArray", Value(static_cast<double>(codes.size())));
    position.set("saveCoordNexus", links);
    record->setPosition(position);
}

void LockMG::loadGame() {
    auto* record = lockRecord();
    if (!record) return;
    const Value position = record->getPosition();
    if (!position.isRecord()) return;
    auto refuse = [this](const std::string& why) {
        LogError("The lock's stored position is left out (" + why + "); the maze starts again.");
    };
    using data::RecordList;
    const auto x = RecordList::number(position.get("positionX"));
    const auto y = RecordList::number(position.get("positionY"));
    const auto angle = RecordList::number(position.get("positionAngle"));
    const auto hint = RecordList::number(position.get("numHint"));
    const auto length = RecordList::number(position.get("lengthArray"));
    // The head stays within the chain's reach of the anchor, inside the room.
    auto inRoom = [](std::optional<double> v, double lo, double hi) {
        return v && std::isfinite(*v) && *v >= lo && *v <= hi;
    };
    if (!inRoom(x, 0, 1280.0 / PhysVal::RATIO) || !inRoom(y, 0, 800.0 / PhysVal::RATIO) || !inRoom(angle, -1e6, 1e6))
        return refuse("the head's pose is no pose in the room");
    if (!hint || *hint != std::floor(*hint) || *hint < -1 || *hint >= NUM_HINT) return refuse("no hint light of five");
    if (!length || *length != std::floor(*length) || *length < 0 || *length > WALL_SETS)
        return refuse("the count of wall sets is out of range");
    const auto entries = RecordList::entries(position.get("savePolygon"), MAX_CODES);
    if (entries.size() < static_cast<size_t>(*length)) return refuse("fewer wall sets than counted");
    std::vector<std::string> codes;
    for (size_t i = 0; i < static_cast<size_t>(*length); ++i) {
        const auto code = RecordList::number(entries[i]);
        const int c = code ? static_cast<int>(*code) : 0;
        if (!code || *code != c || c < 1 || c > 8) return refuse("a wall set is no set");
        for (const std::string& seen : codes)
            if (seen == std::to_string(c) || (seen == "4" && c == 8) || (seen == "8" && c == 4))
                return refuse("a wall set is listed twice");
        codes.push_back(std::to_string(c));
    }
    const auto rows = RecordList::entries(position.get("saveCoordNexus"), NEXUS_NUMBER + 1);
    if (rows.size() < static_cast<size_t>(NEXUS_NUMBER)) return refuse("not one pose a link");
    std::vector<NexusPose> links;
    for (size_t i = 0; i < static_cast<size_t>(NEXUS_NUMBER); ++i) {
        const auto pose = RecordList::numbers(rows[i], 3);
        if (!pose || !std::isfinite((*pose)[0]) || !std::isfinite((*pose)[1]) || !std::isfinite((*pose)[2]) ||
            std::abs((*pose)[0]) > 100 || std::abs((*pose)[1]) > 100)
            return refuse("a link's pose is no pose");
        links.push_back({(*pose)[0], (*pose)[1], (*pose)[2]});
    }
    arrowPositionX = *x;
    arrowPositionY = *y;
    arrowPositionAngle = *angle;
    numSavePolygon = codes;
    coordNexus = links;
    numHintOn = static_cast<int>(*hint);
}

void LockMG::clearAllArray() {
    for (int set = 1; set <= WALL_SETS; ++set) removeSet(set);
    coordNexus.clear();
}

// --- closing ---

void LockMG::closeView() {
    bookOpened_.reset();
    bookClosed_.reset();
    saveGame();
    indexOfTimeout.reset();
    winPending_ = false;
    isWin = false;
    armHead(false);
    part1Changed_.reset();
    roundChanged_.reset();
    frame_.reset();
    aParts.clear();
    aHints.clear();
    roundWall.reset();
    bkgLockMg.reset();
    stopSounds();
    destroyMouse();
    // Left while carried (by the panel, whose release the room never sees): nothing stays on the pointer.
    isDragAndDrop = false;
    clearAllArray();
    destroyWorld();
    if (timer) timer->stop();
    timer.reset();
    ActivatingMinigame::closeView();
}

void LockMG::stopSounds() {
    dragSoundCheck_ = false;
    soundMoving.stop();
    soundFinalAnim.stop();
}

// --- helpers ---

void LockMG::setHint(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(aHints.size()) || !aHints[index]) return;
    aHints[index]->gotoAndStop(on ? INITIAL : FINAL);
}

void LockMG::advance(const std::shared_ptr<StatedItem>& item, int state) {
    if (item) item->activateNextState(state);
}

bool LockMG::atInitial(const std::shared_ptr<StatedItem>& item) const { return item && label(item) == INITIAL; }

std::string LockMG::label(const std::shared_ptr<StatedItem>& item) const {
    return item ? item->getCurrentLabelName() : std::string();
}

}  // namespace puzzleAdventure::minigames::lock
