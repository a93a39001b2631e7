/*
 * Shows which achievements the profile has earned and plays the unlock animation of the new ones.
 * The constructor does the whole set-up in one run: it wires the ways to close, builds the scroll
 * list, then calls fill twice, and each fill hands an earned list to placeCells. The two passes
 * share placed_ and cellsSetUp_, so the second one adds to the first instead of repeating it. The
 * button and the keys close through onCloseClick with the hide fade, while the end of a game goes
 * straight to Destroy.
 */
#include "basegame/script/ui/dialogs/AchievementsDlg.h"

#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/AchievementsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/ui/dialogs/ScrollingList.h"
#include "basegame/script/utils/Strings.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/AbstractSave.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/tools/Constants.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/ScrollBase.h"
#include "sdk/ui/controls/WindowScrollableBase.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Value;
using puzzleAdventure::data::AbstractSave;
using puzzleAdventure::gamePanel::TutorialMgr;
using sdk::data::KeyCode;

namespace {

constexpr const char* STORE_NAME = "settings";  // the game window's GAME_NAME

// Null for a missing parent, a missing child and a child that is no container alike, so callers
// need one test.
std::shared_ptr<platform::DisplayObjectContainer> childBox(const platform::DisplayObjectContainer* parent,
                                                           const char* name) {
    if (!parent) return nullptr;
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent->getChildByName(name));
}

// Null while no tutorial manager exists; callers test for it before each use.
TutorialMgr* tutorial() { return TutorialMgr::exists() ? &TutorialMgr::getInstance() : nullptr; }

}  // namespace

AchievementsDlg::AchievementsDlg(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), params, needStageScale), window_(window) {
    // Above the game, its panel and any backdrop placed there.
    if (window.getGame() && window.gameLayer()) window.gameLayer()->addChild(this->content());
    // The conditions run left to right, so the press listener is added only when showMessage has
    // reported the bubble as shown.
    if (TutorialMgr* tutor = tutorial();
        tutor && tutor->enabled && tutor->showMessage(TutorialMgr::EVENT_MANUAL_EVENT, TUTORIAL_EVENT))
        // Its bubble goes on any press, as it says: the bubble itself takes none.
        bubblePress_ = this->content()->listen(platform::MouseEvent::MOUSE_DOWN, *this, [this](Event&) {
            // The handle goes first, which makes this a one-press listener. The bubble is asked
            // about again because it may have gone or changed since the list opened.
            bubblePress_.reset();
            if (TutorialMgr* shown = tutorial(); shown && shown->isMessageShow() && shown->isNotNecessaryItem())
                shown->hideMessage();
        });
    // Ending the game takes the list at once, without its fade.
    closeGame_ = sdk::managers::GlobalEventMgr::GetInstance().listen(events::GameContainerEvent::CLOSE_GAME, *this,
                                                                     [this](Event&) { Destroy(); });
    btnClose_ = createButton("btnClose");
    if (btnClose_)
        closeClicked_ =
            ListenWindowEvent(*btnClose_, sdk::ui::controls::ButtonEvent::CLICK, [this](Event&) { onCloseClick(); });

    // This has to come before fill: cell() looks inside list_, and without it each cell would come
    // back null and be skipped.
    auto scrolling = ScrollingList::make(*this, this->content().get(), SCROLL_INDEX);
    list_ = std::move(scrolling.list);
    scroll_ = std::move(scrolling.scroll);

    // Without a user the slot stays 0. Slot 2 gives the store "settings2", and the chapter's store
    // is the same name behind its prefix.
    int slot = 0;
    if (const auto* user = managers::GameUsersMgr::GetInstance().getUserData()) slot = user->saveNum;
    const std::string main = std::string(STORE_NAME) + std::to_string(slot);
    // The order decides which record wins: an id lit from the chapter's record is in placed_, so
    // the second pass leaves it alone.
    fill({puzzleAdventure::tools::Constants::EXTRA_SAVE_PREFIX + main, true});
    fill({main, false});

    escape_ = ListenInputEvent(KeyCode::ESCAPE, {}, [this](Event&) { onCloseClick(); });
    enter_ = ListenInputEvent(KeyCode::ENTER, {}, [this](Event&) { onCloseClick(); });
    // These pieces and their children take no mouse input, so they don't catch the pointer.
    for (const char* name : {"plasesContainer", "downLimit", "upLimit"})
        if (auto decoration = childBox(this->content().get(), name)) {
            decoration->setMouseEnabled(false);
            decoration->setMouseChildren(false);
        }
    showMessage("");
}

AchievementsDlg::~AchievementsDlg() = default;

// Id 7 is looked up as "achievement7". Null when the art lacks the cell, and again once Destroy
// has dropped list_.
std::shared_ptr<platform::DisplayObjectContainer> AchievementsDlg::cell(unsigned id) const {
    if (!list_ || !list_->scrollableContent()) return nullptr;
    return childBox(list_->scrollableContent().get(), ("achievement" + std::to_string(id)).c_str());
}

// One pass over one store. A running game's record takes precedence over what was loaded, so
// during a game both passes work on the same list and the second finds its earned cells already
// placed.
void AchievementsDlg::fill(const Pass& pass) {
    auto& store = sdk::managers::SaveMgr::GetInstance();
    Value tree = Value::newRecord();
    // Starting from "empty" makes a throwing LoadData count as not loaded: nothing is read from
    // the tree and nothing is written back.
    int code = sdk::managers::SaveMgr::LOAD_DATA_EMPTY;
    try {
        code = store.LoadData(0, tree, pass.store);
    } catch (const std::exception& e) {
        LogError("The record of \"" + pass.store + "\" can't be read: " + e.what());
    }
    const bool loaded = code == sdk::managers::SaveMgr::LOAD_DATA_OK;
    auto running = window_.getCurSave();
    // Stays a plain Value when there is neither a running game nor a loaded record; placeCells
    // then takes each cell as unearned.
    Value earned;
    if (running) earned = running->getAchievements();
    else if (loaded) earned = AbstractSave::listOf(tree.get(puzzleAdventure::data::FullSave::DT_ACHIEVEMENTS));
    bool cleared = placeCells(earned);
    // Only a stored record whose flags this opening cleared is written, and only those change.
    if (cleared && !running && loaded) {
        // A failed write is only logged. The cells are lit by now, so the list opens as usual.
        try {
            store.SaveData(0, tree, pass.store);
        } catch (const std::exception& e) {
            LogError("The record of \"" + pass.store + "\" can't be written: " + e.what());
        }
    }
}

// Runs once per pass. Set-up is done at the first visit to a cell, lighting at the first pass that
// finds its id earned; unearned cells stay open for the next pass.
bool AchievementsDlg::placeCells(const Value& earned) {
    bool cleared = false;
    for (unsigned id = 0; id < CELLS; ++id) {
        if (placed_.count(id)) continue;
        auto box = cell(id);
        if (!box) continue;
        // Marked only once the cell is found. A second set-up would add another pair of pointer
        // listeners to the same "hit".
        if (!cellsSetUp_[id]) {
            cellsSetUp_[id] = true;
            if (managers::AchievementsMgr::ignored(id)) box->setVisible(false);
            // Cells 3 and 8 lend just their position, which a hidden cell still has.
            if (id == 20 || id == 18)
                if (auto stand = cell(id == 20 ? 3 : 8)) box->setPosition(stand->x(), stand->y());
            if (auto text = std::dynamic_pointer_cast<platform::TextField>(box->getChildByName("text")))
                text->setText(utils::getString(CONTENT_NAME, "achievement" + std::to_string(id)));
            if (auto hit = box->getChildByName("hit")) {
                // SUBSTRING_INDEX is the length of "achievement", so "achievement20" leaves "20"
                // and the text key is "message20".
                const std::string name = box->name();
                cellPointer_.push_back(ListenWindowEvent(*hit, platform::MouseEvent::ROLL_OVER, [this, name](Event&) {
                    showMessage(utils::getString(CONTENT_NAME, "message" + name.substr(SUBSTRING_INDEX)));
                }));
                cellPointer_.push_back(
                    ListenWindowEvent(*hit, platform::MouseEvent::ROLL_OUT, [this](Event&) { showMessage(""); }));
            }
            // Out of sight until playUnlock shows it.
            if (auto anim = std::dynamic_pointer_cast<platform::MovieClip>(box->getChildByName("anim"))) {
                anim->setVisible(false);
                anim->stop();
            }
        }
        Value entry;
        // The first entry with the id counts. An entry without a usable id reads as -1, which
        // matches no cell, as ids start at 0.
        if (earned.isList())
            for (const Value& e : earned.list()->items())
                if (e.isRecord() && AbstractSave::numberOf(e.get("id"), -1) == double(id)) {
                    entry = e;
                    break;
                }
        // Neither case enters placed_, so an unearned cell shown as "dis" here can still be lit by
        // the next pass.
        if (managers::AchievementsMgr::ignored(id) || !entry.isRecord()) {
            if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(box))
                clip->gotoAndStop(sdk::ui::controls::ButtonBase::LABEL_DIS);
            continue;
        }
        try {
            // A button that can't be made is logged, and the cell still counts as placed with its
            // flag handled below.
            cellButtons_.push_back(CreateWindow<sdk::ui::controls::ButtonBase>(Value(box)));
        } catch (const std::exception& e) {
            LogError("Cell " + box->name() + " can't be lit: " + e.what());
        }
        // Cleared as soon as the animation is requested, so a later pass or opening that reads
        // this entry doesn't play it again. The answer tells fill that there is something to
        // write.
        if (AbstractSave::flagOf(entry.get("showAnim"))) {
            entry.set("showAnim", false);
            cleared = true;
            playUnlock(id);
        }
        placed_.insert(id);
    }
    return cleared;
}

// The id is noted even when the cell has no "anim", so animated() lists what was requested rather
// than what was seen.
void AchievementsDlg::playUnlock(unsigned id) {
    animated_.push_back(id);
    auto box = cell(id);
    auto anim = box ? std::dynamic_pointer_cast<platform::MovieClip>(box->getChildByName("anim")) : nullptr;
    if (!anim) return;
    anim->setVisible(true);
    std::weak_ptr<platform::MovieClip> weak = anim;
    // The frames wait until the dialog's show time is over; it is in seconds, so 0.5 becomes 500
    // ms. The call is tied to the dialog's lifetime, and the weak pointer keeps the timer from
    // holding the clip.
    platform::callLater(
        getShowTime() * 1000,
        [weak] {
            auto clip = weak.lock();
            if (!clip) return;
            sdk::managers::AnimationMgr::GetInstance().Play(clip, platform::record({{"loops", 1}}),
                                                            [](const auto& played) { played->setVisible(false); });
        },
        lifetime());
}

// An empty text clears the description, as on leaving a cell. The text and the auto-size are set
// before the height is read, because the centring depends on the resulting height.
void AchievementsDlg::showMessage(const std::string& text) {
    auto field = std::dynamic_pointer_cast<platform::TextField>(content()->getChildByName("message"));
    if (!field) return;
    field->setText(text);
    auto back = content()->getChildByName("back");
    if (!back) return;
    field->setAutoSize(platform::TextFieldAutoSize::Center);
    // Centred on "back", then 10 higher: with back at y 100 and 60 high, a field 20 high lands at
    // 100 + 20 - 10 = 110.
    field->setY(back->y() + (back->height() - field->height()) / 2 - 10);
}

// The button, Enter and Escape can all arrive during the fade; closing_ stays set, so the first
// one alone starts it.
void AchievementsDlg::onCloseClick() {
    if (closing_ || destroyed()) return;
    closing_ = true;
    RemoveWindow();
}

// Reached after the fade or directly when the game ends. keep holds the dialog alive to the end of
// the method, since dropping listeners or telling others may release its last owner.
void AchievementsDlg::Destroy() {
    if (destroyed()) return;
    auto keep = weak_from_this().lock();
    if (TutorialMgr* tutor = tutorial(); tutor && tutor->enabled && tutor->isMessageShow()) tutor->hideMessage();
    // Listeners go before the controls, so no press or key can call into a half-dismantled list.
    closeGame_.reset();
    closeClicked_.reset();
    bubblePress_.reset();
    escape_.reset();
    enter_.reset();
    if (btnClose_) {
        btnClose_->Destroy();
        btnClose_.reset();
    }
    cellPointer_.clear();
    for (auto& button : cellButtons_) button->Destroy(false);
    cellButtons_.clear();
    // From here on cell() answers null.
    if (list_) {
        list_->Destroy(false);
        list_.reset();
    }
    if (scroll_) {
        scroll_->Destroy(false);
        scroll_.reset();
    }
    // Sent before the base teardown, so listeners hear of it while the dialog's base is still up.
    Event gone(DESTROY_THIS);
    dispatchEvent(gone);
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
