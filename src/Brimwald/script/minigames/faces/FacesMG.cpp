/*
 * Runs the identikit from opening to closing. initGraphics builds the screen and the panels, then
 * either resumes a stored face or waits in onCheckStart until the three pieces allow startGame.
 * From there a panel's click travels through listenPanels to onClickPanelPart, which sets the
 * matching part, saves and tests for the win. The solved face, the skip button and the developer
 * win end in skipGame. started_ and won_ decide which of these calls still have an effect, and
 * panels and parts are paired by name, not by index.
 */
#include "Brimwald/script/minigames/faces/FacesMG.h"

#include <cmath>

#include "Brimwald/script/minigames/faces/AbstractClass.h"
#include "Brimwald/script/minigames/faces/FacesData.h"
#include "Brimwald/script/minigames/faces/Screen.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "sdk/events/EventTrans.h"

namespace Brimwald::script::minigames::faces {

using platform::Value;
using puzzleAdventure::items::StatedItem;

namespace {
constexpr const char* INITIAL = "initial";
constexpr const char* FINAL = "final";

// A missing item reads as "", which equals neither "initial" nor "final", so callers can compare
// without a null test.
std::string labelOf(const std::shared_ptr<StatedItem>& item) { return item ? item->getCurrentLabelName() : ""; }

void goToState(const std::shared_ptr<StatedItem>& item, const std::string& label) {
    if (!item) return;
    const int n = item->getStateNumByName(label);
    // A negative number means the item has no state of that name, and the item then stays where it
    // is.
    if (n >= 0) item->activateNextState(n);
}
}  // namespace

FacesMG::FacesMG() = default;
FacesMG::~FacesMG() = default;

std::unique_ptr<puzzleAdventure::data::LocationData> FacesMG::getNewSave() const {
    return std::make_unique<FacesData>();
}

// Null when there is no record or it is of another type; saveGame and loadGame test for that.
FacesData* FacesMG::facesRecord() const { return dynamic_cast<FacesData*>(getSaveData()); }

std::shared_ptr<StatedItem> FacesMG::stated(const std::string& name) const {
    return std::dynamic_pointer_cast<StatedItem>(getItem(name));
}

bool FacesMG::finalAnimDone() const { return labelOf(stated(FINAL_ANIM)) == FINAL; }

// --- opening ---

void FacesMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    started_ = false;
    won_ = false;
    // Comes before the room test, so the hint is set even when there is no room to draw in.
    applyHintRule();
    auto room = view ? view->getLocationMov() : nullptr;
    if (!room) return;
    auto screenClip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(SCREEN));
    if (!screenClip) LogError("The faces' room has no \"" + std::string(SCREEN) + "\"; no face is shown.");
    screen_ = std::make_unique<Screen>(screenClip);
    auto controlPanel =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(CONTROL_PANEL));
    if (!controlPanel) LogError("The faces' room has no \"" + std::string(CONTROL_PANEL) + "\"; no part can be set.");
    panels_ = {std::make_shared<Hair>(),  std::make_shared<Eyes>(), std::make_shared<Ears>(),
               std::make_shared<Beard>(), std::make_shared<Nose>(), std::make_shared<Head>()};
    if (controlPanel)
        for (const auto& panel : panels_) panel->initPartPanel(*controlPanel, false);
    // The start face goes up before any loading, so a refused record simply leaves it standing.
    setStartPositionForScreen();
    // Containers already filled mean a later opening: play resumes at once and the pieces are not
    // listened to.
    if (areContainersFilled()) {
        started_ = true;
        listenPanels();
        loadGame();
        return;
    }
    pieces_.clear();
    pieceListeners_.clear();
    for (const char* name : PIECES) {
        auto piece = stated(name);
        if (!piece) {
            LogError("The faces' room has no piece \"" + std::string(name) + "\"; the identikit cannot start.");
            continue;
        }
        pieceListeners_.push_back(
            piece->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onCheckStart(); }));
        pieces_.push_back(std::move(piece));
    }
}

// The head's reveal tells the first use from the later ones: the event comes before the use is
// recorded.
void FacesMG::applyHintRule() {
    auto hint = stated(HINT_ITEM);
    // With "head" still at "initial" the hint goes to "act_2"; any other label, or no such item,
    // gives "act_1".
    goToState(hint, labelOf(stated("head")) != INITIAL ? "act_1" : "act_2");
}

void FacesMG::onItemUsed(const std::string& itemName) {
    (void)itemName;
    applyHintRule();
}

void FacesMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    // Filling the containers only settles the hint here. The game itself starts in onCheckStart,
    // once the pieces have reached "final".
    goToState(stated(HINT_ITEM), FINAL);
}

void FacesMG::setStartPositionForScreen() {
    if (!screen_) return;
    const auto& parts = screen_->getScreens();
    for (size_t i = 0; i < parts.size() && i < START_POSITION.size(); ++i)
        if (parts[i]) parts[i]->gotoAndStop(START_POSITION[i]);
}

void FacesMG::onCheckStart() {
    // Each piece's label change lands here, so the start must happen once. A piece that was not
    // found leaves pieces_ shorter than PIECES, and the start is then held back.
    if (started_ || pieces_.size() != PIECES.size()) return;
    for (const auto& piece : pieces_)
        if (labelOf(piece) != FINAL) return;
    startGame();
}

void FacesMG::startGame() {
    // Raised first, so a further label change stops at the first test of onCheckStart.
    started_ = true;
    pieceListeners_.clear();
    if (screen_)
        for (const auto& part : screen_->getScreens())
            if (part) part->gotoAndStop(1);
    listenPanels();
    // A highlight the player moved before the start goes.
    for (const auto& panel : panels_) panel->loadParametres(0);
}

void FacesMG::listenPanels() {
    panelListeners_.clear();
    for (const auto& panel : panels_) {
        // The handler keeps a plain pointer to its panel. panels_ owns the panel, so the listeners
        // have to go before panels_ is emptied, as closeView does.
        AbstractClass* raw = panel.get();
        panelListeners_.push_back(
            panel->listen(AbstractClass::CLICK_PART_PANEL, *this, [this, raw](platform::Event& e) {
                auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
                if (trans && trans->data().isNumber())
                    onClickPanelPart(*raw, static_cast<int>(trans->data().asNumber()));
            }));
    }
}

// --- play ---

void FacesMG::onClickPanelPart(const AbstractClass& panel, int option) {
    // Clicks count only between the start and the win.
    if (!started_ || won_ || !screen_) return;
    const auto& parts = screen_->getScreens();
    // The panel's id picks the part: "nose" matches index 1, so option 2 sends only that clip to
    // frame 2.
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i] && panel.getId() == Screen::PART_NAMES[i]) parts[i]->gotoAndStop(option);
    // Saved before the win test, so the record already holds the target face when skipGame runs.
    saveGame();
    checkWin();
    clickSound_.play(services(), CLICK_SOUND);
}

std::vector<int> FacesMG::currentFrames() const {
    std::vector<int> frames;
    if (!screen_) return frames;
    // A missing part counts as 0 to keep the six positions aligned. Clip frames start at 1, so 0
    // stands out as no frame.
    for (const auto& part : screen_->getScreens()) frames.push_back(part ? part->currentFrame() : 0);
    return frames;
}

bool FacesMG::checkWin() {
    const std::vector<int> frames = currentFrames();
    // Without a screen the list is empty and its size differs from six, so there is no win.
    if (won_ || frames.size() != WIN_POSITION.size()) return false;
    // Every part must match: beard 6, nose 2, ears 6, eyes 1, hair 2, head 7. With hair at 3 the
    // loop stops at index 4.
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i] != WIN_POSITION[i]) return false;
    skipGame();
    return true;
}

// --- the record ---

void FacesMG::saveGame() {
    auto* record = facesRecord();
    if (!record) return;
    Value frames = Value::newList();
    for (int frame : currentFrames()) frames.list()->push(Value(frame));
    Value position = Value::newRecord();
    position.set(FacesData::CURRENT_FRAMES, frames);
    record->setPosition(position);
}

// The stored face and its highlights; a damaged one leaves the start and says why.
void FacesMG::loadGame() {
    auto* record = facesRecord();
    if (!record || !screen_) return;
    const Value position = record->getPosition();
    if (position.isNone()) return;
    // A stored value that is not a record is passed on as an empty one, so it ends in the same
    // refusal as a bad list.
    const auto frames = puzzleAdventure::data::RecordList::numbers(
        position.isRecord() ? position.get(FacesData::CURRENT_FRAMES) : Value(), NUMBER_OF_PARTS);
    auto refuse = [this](const std::string& why) {
        LogError("The faces' stored face is left out (" + why + "); the face starts again.");
    };
    if (!frames) return refuse("not six frames");
    const auto& parts = screen_->getScreens();
    // Owners and frames are gathered first and applied only after all have passed, so a bad entry
    // never leaves a half-restored face.
    std::vector<std::pair<AbstractClass*, int>> highlights;
    for (size_t i = 0; i < frames->size(); ++i) {
        const double frame = (*frames)[i];
        AbstractClass* owner = nullptr;
        for (const auto& panel : panels_)
            if (panel->getId() == Screen::PART_NAMES[i]) owner = panel.get();
        const int options = owner ? owner->optionCount() : 0;
        // For the beard with its 8 options, 8 passes while 0, 9 and 2.5 are refused; hair has 6,
        // so 7 is refused there. A part without a panel has 0 options and refuses every frame, so
        // each owner kept below is non-null.
        if (!std::isfinite(frame) || frame != std::floor(frame) || frame < 1 || frame > options)
            return refuse("a frame is no option of its part");
        highlights.emplace_back(owner, static_cast<int>(frame));
    }
    for (size_t i = 0; i < highlights.size(); ++i) {
        if (i < parts.size() && parts[i]) parts[i]->gotoAndStop(highlights[i].second);
        // Frames count from 1 and highlights from 0: stored frame 6 lights button index 5.
        highlights[i].first->loadParametres(highlights[i].second - 1);
    }
}

void FacesMG::replay() {
    if (won_) return;
    setStartPositionForScreen();
    for (const auto& panel : panels_) panel->loadParametres(0);
    // Stores the reset face, so the next opening does not bring back the old one.
    saveGame();
}

// --- the win, the skip, the developer win ---

void FacesMG::skipGame() {
    if (won_) return;
    // Set before the steps below, so a second call while they run returns at once.
    won_ = true;
    if (screen_ && screen_->getScreen()) screen_->getScreen()->setAlpha(0);
    panelListeners_.clear();
    // Free mode skips the animation and goes straight to what follows its end.
    if (freeMode) {
        onFinalAnimEnd();
        return;
    }
    hideBtnReplay();
    showInventory();
    hideSkipButton();
    hideQuestionMark();
    if (auto anim = stated(FINAL_ANIM)) anim->activateNextState();
    changeBtnBack(false);
    winGame();
}

void FacesMG::onWinCheatPressed() { skipGame(); }

// Here and in the two queries below, a final animation resting at "final" overrules the base
// class's answer with false.
bool FacesMG::isBtnReplay() const { return !finalAnimDone() && ActivatingMinigame::isBtnReplay(); }

bool FacesMG::needHideInventory() const { return !finalAnimDone() && ActivatingMinigame::needHideInventory(); }

bool FacesMG::canShowSkipBtn() const { return !finalAnimDone() && ActivatingMinigame::canShowSkipBtn(); }

// --- closing ---

void FacesMG::closeView() {
    // Listeners go before the panels they point to, and each panel is cleaned before its owner
    // lets go of it. won_ is left alone; initGraphics clears it at the next opening.
    pieceListeners_.clear();
    pieces_.clear();
    panelListeners_.clear();
    for (const auto& panel : panels_) panel->clean();
    panels_.clear();
    if (screen_) screen_->clean();
    screen_.reset();
    clickSound_.release();
    started_ = false;
    ActivatingMinigame::closeView();
}

}  // namespace Brimwald::script::minigames::faces
