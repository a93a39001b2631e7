/*
 * Binds the drawn game panel to the running game: the constructor finds named children of the
 * clip, wraps them in button controls, and throws ArgumentError where required art is missing.
 * Clicks leave the panel as bus events (pause, map, guide) or as calls on the room manager; the
 * save record, the active room and the hint logic decide in turn what the controls show.
 * Collaborators come in through services_ and may be absent, so they are tested before use. The
 * tutorial and hint managers are singletons that get the panel's address at the end of
 * construction and lose it in Destroy. Free mode runs a reduced panel, with no journal, guide,
 * device or skip button and no inventory content.
 */
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/StateChangedEvent.h"
#include "puzzleAdventure/gamePanel/GoalsDlgLogic.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/PanelBackButton.h"
#include "puzzleAdventure/gamePanel/PanelHintLogic.h"
#include "puzzleAdventure/gamePanel/PanelJournal.h"
#include "puzzleAdventure/gamePanel/PanelLocation.h"
#include "puzzleAdventure/gamePanel/PanelRooms.h"
#include "puzzleAdventure/gamePanel/PanelVideo.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/CloseLocationButton.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/CheckboxBase.h"
#include "sdk/ui/controls/EventSoundData.h"

namespace puzzleAdventure::gamePanel {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Event;
using platform::MovieClip;
using platform::Value;
using sdk::ui::controls::ButtonBase;
using sdk::ui::controls::ButtonEvent;
using sdk::ui::controls::CheckboxBase;
using tools::GameModeMgr;

// Null when the library yields no container for the symbol, so callers must test the result. The
// failure is logged under the owner, and withoutIt completes the logged sentence.
std::shared_ptr<DisplayObjectContainer> GamePanelLogic::createArt(const sdk::core::BaseObject& owner,
                                                                  const std::string& withoutIt) {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(
        sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(SYMBOL, LIBRARY).create());
    if (!art)
        owner.LogError(std::string("No \"") + SYMBOL + "\" in the package \"" + LIBRARY + "\"; " + withoutIt + ".");
    return art;
}

namespace {
// A function-local static is built on first use, so a test can be installed before the first panel
// exists. An empty function means that the type check in isCloseLocationButton decides.
std::function<bool(const items::IDynamicItem&)>& closeButtonTest() {
    static std::function<bool(const items::IDynamicItem&)> test;
    return test;
}

constexpr int SND_TYPE_BUTTONS_SOUND = 4;

sdk::managers::GlobalEventMgr& bus() { return sdk::managers::GlobalEventMgr::GetInstance(); }

/// Minigames, close-ups and the journal, and the find-list, reverse and silhouette scenes.
bool holdsMapOff(const PanelLocation* location) {
    // With no active room this answers false, so the map button stays usable.
    return location && (location->isMinigame() || location->isHiddenObjectScene());
}

// Guards the label jumps below: when the art lacks a label, the clip stays on the frame it has.
bool hasLabel(const MovieClip& clip, const std::string& label) {
    const auto& labels = clip.currentLabels();
    return std::any_of(labels.begin(), labels.end(), [&label](const auto& l) { return l.name == label; });
}

void playFrom(const std::shared_ptr<MovieClip>& clip, const std::string& label) {
    if (clip && hasLabel(*clip, label)) clip->gotoAndPlay(label);
}

void stopOn(const std::shared_ptr<MovieClip>& clip, const std::string& label) {
    if (clip && hasLabel(*clip, label)) clip->gotoAndStop(label);
}

/// An ordinary clip used as a plain button: seen and clickable together.
void setClickable(DisplayObjectContainer& clip, bool on) {
    // Both flags are needed: the first covers the clip itself, the second what lies inside it.
    // With just the first one off, a child could still take the click.
    clip.setMouseEnabled(on);
    clip.setMouseChildren(on);
}

// The default button sounds are the base; rollOver puts an entry for the mouse-over event on top.
Value buttonSounds(bool rollOver) {
    Value sounds = tools::Auxx::getDefaultButtonEventSoundList();
    if (rollOver)
        sounds.set(platform::MouseEvent::MOUSE_OVER,
                   std::make_shared<sdk::ui::controls::EventSoundData>("button_mouse_over", SND_TYPE_BUTTONS_SOUND));
    return sounds;
}

// Callers use content() and attach listeners as soon as this returns, so the window is asked to be
// created at once.
std::shared_ptr<ButtonBase> makeButton(const std::shared_ptr<DisplayObject>& clip, const Value& sounds) {
    return sdk::ui::WindowBase::CreateWindow<ButtonBase>(
        Value(clip), platform::record({{"eventSoundsList", sounds}, {"createdImmediately", true}}));
}

// Can be called repeatedly: a null pointer is passed over and a window already destroyed elsewhere
// isn't destroyed again. The caller's pointer ends up empty, which the null tests in this class
// read as "no such control".
template <class W>
void release(std::shared_ptr<W>& window) {
    if (window && !window->destroyed()) window->Destroy(false);
    window.reset();
}
}  // namespace

// The test is shared by all panels. Passing an empty function brings back the type check.
void GamePanelLogic::setCloseLocationButtonTest(std::function<bool(const items::IDynamicItem&)> test) {
    closeButtonTest() = std::move(test);
}

// An installed test decides alone; the cast isn't consulted as a second opinion.
bool GamePanelLogic::isCloseLocationButton(const items::IDynamicItem& item) {
    if (closeButtonTest()) return closeButtonTest()(item);
    return dynamic_cast<const items::CloseLocationButton*>(&item) != nullptr;
}

// hiding_ and inventoryAnim_ have to be set before the make and bind steps, which search for their
// own clips inside them.
GamePanelLogic::GamePanelLogic(Content clip, const Value& params, Services services)
    : WindowBase(std::move(clip), params), services_(std::move(services)) {
    DisplayObjectContainer& panel = *content();
    // Unlike the parts fetched with mustHave, these children may be missing; those found are taken
    // off the panel.
    for (const char* unused : {"statePanel", "ListForCheatCode", "ListForCheatCode2"})
        if (auto child = panel.getChildByName(unused)) panel.removeChild(child.get());
    difficulty_ = bus().listen(GAME_DIFFICULT_CHANGED, *this, [this](Event& e) { onDifficultyChanged(e); });
    // Made before the controls and the content, which look the manager up later. It gets the art
    // now, and the panel itself at the very end.
    TutorialMgr::Services tutorial;
    tutorial.save = services_.save;
    tutorial.gameContent = services_.messageBarHolder;
    tutorial.confirm = services_.confirm;
    tutorial.paused = services_.paused;
    tutorial.getString = services_.getString;
    tutorial.freeMode = services_.freeMode;
    tutorial.extraGame = services_.extraGame;
    tutorial.rooms = services_.rooms;
    tutorial.journal = services_.journal;
    TutorialMgr::create(std::move(tutorial)).setBaseMovie(content());
    hiding_ = std::dynamic_pointer_cast<DisplayObjectContainer>(mustHave(panel, "hidingContent", "hidingContent"));
    if (!hiding_) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - \"hidingContent\" is no container");
    // Neither container takes the mouse itself, so clicks in the gaps between controls go through
    // to what lies below, while the children stay clickable.
    panel.setMouseEnabled(false);
    hiding_->setMouseEnabled(false);
    inventoryAnim_ =
        std::dynamic_pointer_cast<MovieClip>(mustHave(*hiding_, "inventoryAnim", "hidingContent.inventoryAnim"));
    if (!inventoryAnim_) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - \"inventoryAnim\" is no clip");

    // The journal's opening clip waits, still and hidden, for the journal button.
    bookOpening_ = std::dynamic_pointer_cast<MovieClip>(
        mustHave(*hiding_, "book_opening_anim", "hidingContent.book_opening_anim"));
    // mustHave throws for a missing child, but a child of another type leaves bookOpening_ null;
    // the later steps test for that and leave the animation out.
    if (bookOpening_) {
        bookOpening_->setMouseEnabled(false);
        bookOpening_->setVisible(false);
        bookOpening_->stop();
        if (auto hit = bookOpening_->getChildByName("hit"))
            bookHit_ = hit->listen(platform::MouseEvent::CLICK, *this, [this](Event&) { onBookClick(); });
    }
    // Looked up in either mode, so art lacking one of these is refused in free mode too, where
    // they are merely hidden.
    std::shared_ptr<DisplayObject> book = mustHave(*hiding_, "book", "hidingContent.book");
    std::shared_ptr<DisplayObject> folder = mustHave(*hiding_, "folder", "hidingContent.folder");
    std::shared_ptr<DisplayObject> folderDe = mustHave(*hiding_, "folder_de", "hidingContent.folder_de");
    std::shared_ptr<DisplayObject> power = mustHave(*hiding_, "power", "hidingContent.power");
    if (services_.freeMode) {
        for (const auto& clip : {book, folder, folderDe, power}) clip->setVisible(false);
    } else {
        makeBookButtons();
        makePowerButton(power);
    }
    makeBackButton();
    makeMenuButton();
    makeSkipButton();
    makeHintClip();
    // This first binding leaves the record's lock flag alone. setPanelContentClass below binds
    // again with true when the new content needs hiding, or drops the lock box when it doesn't; in
    // free mode this binding is the one that stays.
    bindControls(false);
    stateChanged_ = bus().listen(STATE_CHANGED, *this, [this](Event& e) { onStateChanged(e); });
    setPanelContentClass(PanelContentClass::of<Inventory>());
    // Last, so that art refused on the way leaves nothing behind in the game window.
    makeMessageBar();
    // Follows makeMessageBar because it scales the message bar's clip as well.
    layout();
    // Only a panel made whole is handed to the parts it made.
    getTutorialMgr().setPanel(this);
    // makeMessageBar leaves the hint manager alone when its clip can't be made, so the manager may
    // not exist here.
    if (HintMgr::exists()) HintMgr::getInstance().setPanel(this);
}

// The teardown has to start here: once this destructor has finished, a virtual call from the base
// class would no longer reach this class's Destroy.
GamePanelLogic::~GamePanelLogic() {
    if (!destroyed()) Destroy();
}

// Looks among the parent's direct children by name; path is just for the message and spells out
// the nesting, as in "hidingContent.show_skip.skip" for the child "skip". The type isn't checked,
// so callers cast and test for themselves.
std::shared_ptr<DisplayObject> GamePanelLogic::mustHave(const DisplayObjectContainer& parent, const std::string& name,
                                                        const std::string& path) const {
    auto child = parent.getChildByName(name);
    if (!child) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - it has no child \"" + path + "\"");
    return child;
}

// Without a string source captions come out empty; nothing is thrown.
std::string GamePanelLogic::text(const std::string& section, const std::string& key) const {
    return services_.getString ? services_.getString(section, key) : std::string();
}

std::shared_ptr<PanelLocation> GamePanelLogic::activeRoom() const {
    return rooms() ? rooms()->activeLocation() : nullptr;
}

// Asks the callback each time, so a changed record is picked up. The raw pointer doesn't keep the
// record alive: use it within the call, and test it, as it is null without a callback or a record.
data::FullSave* GamePanelLogic::save() const { return services_.save ? services_.save().get() : nullptr; }

bool GamePanelLogic::hardcore() const { return GameModeMgr::instance().mode() == GameModeMgr::GAME_MODE_HARDCORE; }

// In the same unit as the game time it is compared with. Casual has its own value; the other
// modes, hardcore included, share the advanced one.
double GamePanelLogic::restoreTime() const {
    return GameModeMgr::instance().mode() == GameModeMgr::GAME_MODE_CASUAL ? HINT_RESTORE_TIME_CASUAL
                                                                           : HINT_RESTORE_TIME_ADVANCED;
}

// --- construction ---

void GamePanelLogic::makeMenuButton() {
    // Both language versions must be in the art, whichever is used. One is hidden and the other
    // becomes the button.
    auto menu = mustHave(*hiding_, "menu", "hidingContent.menu");
    auto menuDe = mustHave(*hiding_, "menu_de", "hidingContent.menu_de");
    (german() ? menu : menuDe)->setVisible(false);
    menu_ = makeButton(german() ? menuDe : menu, buttonSounds(false));
    // The drawn parts inside take the mouse, not their holder. enableControls repeats this after
    // enabling the button.
    menu_->content()->setMouseEnabled(false);
    menuClick_ = menu_->listen(ButtonEvent::CLICK, *this, [](Event&) {
        sdk::events::EventTrans pause(GAME_PAUSE, Value(true));
        bus().dispatchEvent(pause);
    });
}

// The holder and the button inside it both start hidden, so both must be made visible before the
// player sees anything. In free mode skip_ stays null.
void GamePanelLogic::makeSkipButton() {
    auto holder =
        std::dynamic_pointer_cast<DisplayObjectContainer>(mustHave(*hiding_, "show_skip", "hidingContent.show_skip"));
    if (!holder) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - \"show_skip\" is no container");
    holder->setVisible(false);
    if (services_.freeMode) return;
    skip_ = makeButton(mustHave(*holder, "skip", "hidingContent.show_skip.skip"), buttonSounds(false));
    skip_->setVisible(false);
    setSkipCaption();
    // Checked on each frame, since a frame change in the clip can bring back its drawn text. An
    // unchanged field costs no more than the comparison in setSkipCaption.
    skipFrame_ = skip_->content()->listen(Event::ENTER_FRAME, *this, [this](Event&) { setSkipCaption(); });
}

void GamePanelLogic::setSkipCaption() {
    if (!skip_ || !skip_->content()) return;
    // An optional, so the lookup happens once even if the answer is an empty string.
    if (!skipCaption_) skipCaption_ = text("GamePanel", "skip");
    const bool adjusted = services_.language == "FR/" || services_.language == "DE/";
    auto caption = [this, adjusted](platform::TextField& field) {
        if (field.text() == *skipCaption_) return;
        // The text goes in before the format, because setTextFormat styles the text already in the
        // field.
        tools::Auxx::setText(field, *skipCaption_);
        if (!adjusted) return;
        platform::TextFormat format;
        format.size = 17;
        format.letterSpacing = -1;
        field.setTextFormat(format);
    };
    // Reaches two levels: fields directly in the button's clip and fields one container further
    // in. Text nested deeper keeps what was drawn.
    for (const auto& child : skip_->content()->children()) {
        if (auto* field = dynamic_cast<platform::TextField*>(child.get())) caption(*field);
        else if (auto* inner = dynamic_cast<DisplayObjectContainer*>(child.get()))
            for (const auto& deeper : inner->children())
                if (auto* field = dynamic_cast<platform::TextField*>(deeper.get())) caption(*field);
    }
}

void GamePanelLogic::makeHintClip() {
    hint_ = std::dynamic_pointer_cast<MovieClip>(mustHave(*hiding_, "hint", "hidingContent.hint"));
    if (!hint_) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - \"hint\" is no clip");
    hint_->setMouseEnabled(false);
    // hint_ takes no mouse itself, so this hears clicks that bubble up from its children, and
    // passes them on as the panel's own HINT_CLICK event for its listeners.
    if (services_.freeMode)
        hintClick_ = hint_->listen(platform::MouseEvent::CLICK, *this, [this](Event&) {
            Event clicked(HINT_CLICK);
            dispatchEvent(clicked);
        });
    hintBkg_ = std::dynamic_pointer_cast<MovieClip>(mustHave(*hint_, "bkg", "hidingContent.hint.bkg"));
    if (!hintBkg_) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - \"hint.bkg\" is no clip");
    hintBkg_->setMouseEnabled(false);
    mirror_ = makeButton(mustHave(*hint_, "btnMirror", "hidingContent.hint.btnMirror"), buttonSounds(false));
    hintCounter_ =
        std::dynamic_pointer_cast<MovieClip>(mustHave(*hint_, "hintCounter", "hidingContent.hint.hintCounter"));
    if (!hintCounter_) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - \"hint.hintCounter\" is no clip");
    // With the mouse off for the counter and its children, clicks on it reach whatever lies
    // underneath.
    setClickable(*hintCounter_, false);
    // Visible from the start in free mode alone; otherwise it waits until updateHintCounterVisible
    // or a change of difficulty shows it.
    hintCounter_->setVisible(services_.freeMode);
    setCounterCaption();
    counterFrame_ = hintCounter_->listen(Event::ENTER_FRAME, *this, [this](Event&) { setCounterCaption(); });
    checkMirror();
}

void GamePanelLogic::setCounterCaption() {
    // The caption is expected in the first child of the counter's first child. Should either be
    // missing on the current frame, nothing is set and the next frame tries again.
    if (!hintCounter_ || hintCounter_->numChildren() == 0) return;
    auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(hintCounter_->getChildAt(0));
    auto field = inner && inner->numChildren() > 0
                     ? std::dynamic_pointer_cast<platform::TextField>(inner->getChildAt(0))
                     : nullptr;
    if (!field) return;
    // Unlike the skip caption, an empty string here counts as not yet known, so the lookup is
    // repeated on later frames until it gives text.
    if (hintCaption_.empty()) hintCaption_ = text("GamePanel", "hint");
    if (field->text() == hintCaption_) return;
    tools::Auxx::setText(*field, hintCaption_);
    if (services_.language != "FR/") return;
    platform::TextFormat spacing;
    spacing.letterSpacing = -1;
    field->setTextFormat(spacing);
}

void GamePanelLogic::makeBackButton() {
    // The back button lies in the panel itself, not in hidingContent, so hiding or fading
    // hidingContent leaves it as it is.
    auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(
        mustHave(*content(), "btnIngameBacktrack", "btnIngameBacktrack"));
    if (!clip) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - \"btnIngameBacktrack\" is no container");
    back_ = std::make_unique<PanelBackButton>(std::move(clip), *this);
}

// When the callback is absent or returns null, power_ stays null. The item-driven device calls
// test for that and do nothing.
void GamePanelLogic::makePowerButton(const std::shared_ptr<DisplayObject>& clip) {
    if (!services_.makeBtnPower) return;
    Value sounds = tools::Auxx::getDefaultButtonEventSoundList();
    sounds.set(platform::MouseEvent::MOUSE_OVER,
               std::make_shared<sdk::ui::controls::EventSoundData>("device_over", SND_TYPE_BUTTONS_SOUND));
    power_ =
        services_.makeBtnPower(clip, platform::record({{"eventSoundsList", sounds}, {"createdImmediately", true}}));
    if (!power_) return;
    // The field is looked up and filled on each call instead of being kept, so a button state that
    // brings its own field still gets the caption.
    auto tooltip = [this](bool shown) {
        setPowerTooltip();
        if (auto field = powerTooltip()) field->setVisible(shown);
    };
    tooltip(false);
    auto& button = power_->button();
    powerOver_ = button.listen(ButtonEvent::ROLL_OVER, *this, [tooltip](Event&) { tooltip(true); });
    powerOut_ = button.listen(ButtonEvent::ROLL_OUT, *this, [tooltip](Event&) { tooltip(false); });
    powerClick_ = button.listen(ButtonEvent::CLICK, *this, [this, tooltip](Event&) {
        tooltip(false);
        onPowerClick();
    });
}

std::shared_ptr<platform::TextField> GamePanelLogic::powerTooltip() const {
    return power_ ? std::dynamic_pointer_cast<platform::TextField>(power_->button().content()->getChildByName("text"))
                  : nullptr;
}

void GamePanelLogic::setPowerTooltip() {
    auto field = powerTooltip();
    if (!field) return;
    field->setMouseEnabled(false);
    field->setText(text("GamePanel", "powerHint"));
    // French and German run longer than the drawn box.
    if (services_.language != "FR/" && services_.language != "DE/") return;
    field->setX(services_.language == "FR/" ? -30 : -60);
    // Measured after the text is set, since it depends on it: a text 150 wide gives a field 154
    // wide.
    field->setWidth(field->textWidth() + 4);
}

void GamePanelLogic::onPowerClick() {
    TutorialMgr& tutorial = getTutorialMgr();
    if (tutorial.messageShown()) {
        // A bubble any click ends takes this click; one about something else swallows it.
        if (tutorial.isNotNecessaryItem()) {
            tutorial.hideMessage();
            return;
        }
        // A bubble about this very button is closed and the click carries on to the room.
        if (!tutorial.isMessageItem(POWER_TUTORIAL_ITEM)) return;
        tutorial.hideMessage();
    }
    if (auto room = activeRoom()) room->showPowerMessage();
}

// A missing clip is logged, not thrown, and the panel goes on without a message bar. hintPanel_
// then stays null, which layout and Destroy test for.
void GamePanelLogic::makeMessageBar() {
    auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(HINT_PANEL_SYMBOL);
    hintPanel_ = std::dynamic_pointer_cast<DisplayObjectContainer>(definition.create());
    if (!hintPanel_) {
        LogError(std::string("No package defines \"") + HINT_PANEL_SYMBOL + "\"; the message bar has no clip.");
        return;
    }
    hintPanel_->setName(HINT_PANEL_SYMBOL);
    setClickable(*hintPanel_, false);
    // This places the clip outside the panel's own display tree, so Destroy has to take it out by
    // hand. Without a holder the clip isn't shown, but the hint manager still gets it.
    if (services_.messageBarHolder) services_.messageBarHolder->addChild(hintPanel_);
    // The upper panel is an empty clip placed nowhere: messages meant for it are dropped.
    HintMgr::getInstance().setRooms(services_.rooms);
    HintMgr::getInstance().setMovies(std::dynamic_pointer_cast<MovieClip>(hintPanel_), std::make_shared<MovieClip>());
}

// Scaling works from the top left corner, so the first term of the new y keeps the line at
// LAYOUT_BOTTOM in place, and d then lifts it by the difference in height. For an original size of
// 800x600 and a drawn size of 1000x700, k is 0.8 and d is 100: a point at LAYOUT_BOTTOM goes to
// 0.8 of it by scaling, gets the other 0.2 back from the position, and ends 100 higher.
void GamePanelLogic::layout() {
    const platform::Point original = sdk::managers::PlayerInteractionMgr::GetInstance().originalGameSize();
    const platform::Point drawn = sdk::managers::SettingsMgr::GetInstance().initialGameSize();
    const double k = original.x / drawn.x;
    const double d = std::round(drawn.y - original.y);
    content()->setScale(k);
    content()->setPosition(0, (1 - k) * LAYOUT_BOTTOM - d);
    if (hintPanel_) {
        hintPanel_->setScale(k);
        hintPanel_->setY(0);
    }
}

// --- controls ---

void GamePanelLogic::bindControls(bool afterContent) {
    // Runs in the constructor and may run again when content changes, so the old controls are let
    // go before new ones wrap the same clips.
    release(lockBox_);
    release(map_);
    // clean() is called before the pointer is dropped: the goals are held by a shared pointer, and
    // dropping ours needn't end them.
    if (goals_) goals_->clean();
    goals_.reset();
    auto inventory = std::dynamic_pointer_cast<DisplayObjectContainer>(
        mustHave(*inventoryAnim_, "inventory", "hidingContent.inventoryAnim.inventory"));
    if (!inventory) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - \"inventory\" is no container");
    lockBox_ = sdk::ui::WindowBase::CreateWindow<CheckboxBase>(
        Value(mustHave(*inventory, "chbLockPanel", "hidingContent.inventoryAnim.inventory.chbLockPanel")),
        platform::record({{"eventSoundsList", buttonSounds(true)}, {"createdImmediately", true}}));
    data::FullSave* record = save();
    // The panel stays locked: the box shows it, set first so that box and record agree, and
    // can't be changed.
    if (afterContent && record) record->setGamePanelLocked(true);
    // With no record the box shows locked too.
    lockBox_->setChecked(record ? record->getGamePanelLocked() : true);
    lockBox_->setVisible(true);
    lockBox_->setEnabled(false);
    bindMapButton();
    GoalsDlgLogic::Services goals;
    goals.save = services_.save;
    goals.getString = services_.getString;
    goals.extraGame = services_.extraGame;
    goals.videoAttached = [video = services_.video] { return video && video->isVideoAttached(); };
    // This callback holds the panel's address, so the goals must not be used after the panel is
    // gone; Destroy cleans and drops them.
    goals.tutorial = [this] { return tutorial(); };
    goals_ = std::make_shared<GoalsDlgLogic>(
        std::dynamic_pointer_cast<MovieClip>(
            mustHave(*inventory, "goalsAnim", "hidingContent.inventoryAnim.inventory.goalsAnim")),
        std::move(goals));
}

void GamePanelLogic::bindMapButton() {
    mapTooltip_ =
        std::dynamic_pointer_cast<platform::TextField>(mustHave(*hiding_, "fieldMap", "hidingContent.fieldMap"));
    // The roll-over, roll-out and click handlers depend on this field, so a wrong type is refused
    // before they are attached.
    if (!mapTooltip_) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - \"fieldMap\" is no text field");
    // A tooltip that took the mouse could cover the button under the pointer and so end the very
    // roll-over that shows it.
    mapTooltip_->setMouseEnabled(false);
    mapTooltip_->setVisible(false);
    tools::Auxx::setText(*mapTooltip_, text("MapText", "mapBtn"));
    map_ = makeButton(mustHave(*hiding_, "mapBtn", "hidingContent.mapBtn"), buttonSounds(true));
    if (services_.extraGame) map_->content()->setPosition(SHIFT_MAP_X, SHIFT_MAP_Y);
    mapClick_ = map_->listen(ButtonEvent::CLICK, *this, [this](Event&) { onMapClick(); });
    mapOver_ = map_->listen(ButtonEvent::ROLL_OVER, *this, [this](Event&) {
        if (services_.extraGame) mapTooltip_->setPosition(SHIFT_TEXT_MAP_X, SHIFT_TEXT_MAP_Y);
        mapTooltip_->setVisible(true);
    });
    mapOut_ = map_->listen(ButtonEvent::ROLL_OUT, *this, [this](Event&) { mapTooltip_->setVisible(false); });
    // The new button knows nothing of the room, so the hold for minigames and hidden-object scenes
    // is applied to it again.
    if (holdsMapOff(activeRoom().get())) setMapButtonEnabled(false);
}

void GamePanelLogic::showControlsFully() {
    hiding_->setVisible(true);
    if (content_) content_->onPanelShow();
    // The running fade is stopped before alpha is set; otherwise its next step could overwrite the
    // full opacity.
    tools::PropertyChanger::getInstance().stopAnimation(hiding_.get());
    hiding_->setAlpha(1);
    // The lock box goes with content that hides; bindControls makes it again when such content
    // comes back.
    release(lockBox_);
}

// With withMenu false the menu button keeps its state, so the player can still reach the menu
// while the rest is off. In free mode the call does nothing.
void GamePanelLogic::enableControls(bool enable, bool withMenu) {
    if (services_.freeMode) return;
    if (withMenu && menu_) menu_->setEnabled(enable);
    enableBook(enable);
    enableFolder(enable);
    if (enable && menu_) menu_->content()->setMouseEnabled(false);
    // The mirror is hidden rather than disabled, and enabling the controls doesn't bring it back
    // in hardcore.
    if (mirror_) mirror_->setVisible(enable && !hardcore());
    if (power_) power_->button().setEnabled(enable);
}

void GamePanelLogic::setEnabled(bool value) {
    WindowBase::setEnabled(value);
    // Repeated after the base call, whichever way it went, so that the gaps between controls go on
    // letting clicks through.
    if (content()) content()->setMouseEnabled(false);
}

// Converts to the coordinates of the panel's parent, the space that hitTestVisibleElements takes
// its point in. A panel without a parent gets the stage point back unchanged.
platform::Point GamePanelLogic::layoutPointOf(platform::Point stagePoint) const {
    const DisplayObject* space = content() && content()->parent() ? content()->parent() : nullptr;
    return space ? space->globalToLocal(stagePoint) : stagePoint;
}

// The point is in the parent's coordinates and goes to the stage first, as hitTestPoint expects.
// The last argument asks for the drawn shape, not the bounding box, so empty corners don't count
// as hits. A hidingContent that is hidden or moved out of the panel is never hit.
bool GamePanelLogic::hitTestVisibleElements(double x, double y) const {
    if (!hiding_ || !content() || hiding_->parent() != content().get()) return false;
    const DisplayObject* space = content()->parent();
    const platform::Point stage = space ? space->localToGlobal({x, y}) : platform::Point{x, y};
    return hiding_->visible() && hiding_->hitTestPoint(stage.x, stage.y, true);
}

// --- content ---

void GamePanelLogic::setPanelContentClass(const PanelContentClass& cls) {
    if (!cls) return;
    // Sent even when the content turns out to be of the same class and stays.
    sdk::events::EventTrans hide(HIDE_HINT);
    bus().dispatchEvent(hide);
    if (content_ && cls.isInstance(*content_)) return;
    std::string label;
    if (content_) {
        // Moved out first, so content_ is already empty while the old content winds down and a
        // call back into the panel finds none. The label it returns goes to the next content's
        // activate; for the first content the label is empty.
        auto leaving = std::move(content_);
        label = leaving->deactivate();
        leaving->RemoveWindow({}, false);
    }
    if (services_.freeMode) {
        inventoryAnim_->setVisible(false);
        inventoryAnim_->stop();
        return;
    }
    content_ = cls.make(inventoryAnim_, contentServices());
    content_->activate(label);
    if (content_->needHide()) bindControls(true);
    else showControlsFully();
}

// --- map ---

void GamePanelLogic::setMapButtonEnabled(bool enable) {
    // disableMap outranks callers. In an ordinary room the button follows enable and stays opaque
    // even when off; in a minigame or hidden-object scene it is off and dimmed whatever enable
    // says. A puzzle frame overrides that hold: with enable true it ends enabled at alpha 1.
    if (disableMap || !map_) return;
    auto active = activeRoom();
    const bool off = holdsMapOff(active.get());
    map_->setEnabled(off ? false : enable);
    map_->content()->setAlpha(off ? MAP_DISABLED_ALPHA : 1);
    if (active && active->isPuzzleFrame()) {
        map_->setEnabled(enable);
        map_->content()->setAlpha(1);
    }
}

void GamePanelLogic::setMapButtonVisible(bool visible) {
    auto active = activeRoom();
    // While the journal is the active room, requests are dropped and not kept for later, so
    // callers must ask again once it has closed.
    if (active && active->getId() == BOOK_ID) return;
    if (map_) map_->setVisible(visible);
}

void GamePanelLogic::onMapClick() {
    auto top = activeRoom();
    // Asked again here, because in a puzzle frame setMapButtonEnabled can leave the button
    // enabled.
    if (top && top->isHiddenObjectScene()) return;
    sdk::events::EventTrans show(SHOW_MAP);
    bus().dispatchEvent(show);
    // onRestartGoal reads this flag and keeps the goal back while the map is up.
    bMapDisplaying = true;
    if (rooms()) rooms()->setMapActive(true);
    if (mapTooltip_) mapTooltip_->setVisible(false);
}

// --- goals ---

void GamePanelLogic::onGoalsUpdate(Event& event) {
    // Events of other types are ignored; the data of an EventTrans is read as a string and handed
    // to the goals.
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    if (goals_ && trans) goals_->onGoalsUpdated(trans->data().asString());
}

// Needs force as well as a free view: no minigame, hidden-object scene, map or attached video.
// onRestartGoalAfterVideo makes none of these tests.
void GamePanelLogic::onRestartGoal(Event*, bool force) {
    if (holdsMapOff(activeRoom().get()) || bMapDisplaying) return;
    if (services_.video && services_.video->isVideoAttached()) return;
    if (force && goals_) goals_->restarShowtGoal();
}

void GamePanelLogic::onRestartGoalAfterVideo() {
    if (goals_) goals_->restarShowtGoal();
}

bool GamePanelLogic::showTemporary(bool) {
    shownTemporary_ = true;
    return false;
}

// --- journal and guide ---

TutorialMgr& GamePanelLogic::getTutorialMgr() const { return TutorialMgr::getInstance(); }

// Gives null when there is no manager, where getTutorialMgr goes straight to getInstance. Use it
// from callbacks that may run during teardown.
TutorialMgr* GamePanelLogic::tutorial() const { return TutorialMgr::exists() ? &TutorialMgr::getInstance() : nullptr; }

HintMgr* GamePanelLogic::hintBar() const { return HintMgr::exists() ? &HintMgr::getInstance() : nullptr; }

PanelContentServices GamePanelLogic::contentServices() {
    PanelContentServices parts;
    parts.panel = this;
    parts.rooms = services_.rooms;
    // Captures nothing of the panel and asks again on each call. The panel field above is a plain
    // address, so the content has to be let go before the panel ends.
    parts.tutorial = [] { return TutorialMgr::exists() ? &TutorialMgr::getInstance() : nullptr; };
    return parts;
}

void GamePanelLogic::makeBookButtons() {
    auto bookClip = std::dynamic_pointer_cast<DisplayObjectContainer>(mustHave(*hiding_, "book", "hidingContent.book"));
    if (!bookClip) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - \"book\" is no container");
    book_ = makeButton(bookClip, buttonSounds(true));
    book_->content()->setMouseEnabled(false);
    bookClick_ = book_->listen(ButtonEvent::CLICK, *this, [this](Event&) { onBookClick(); });
    bookGlow_ = std::dynamic_pointer_cast<MovieClip>(bookClip->getChildByName("book_effect"));
    // The glow is optional art and takes no mouse, so it can't catch clicks meant for the button
    // around it.
    if (bookGlow_) setClickable(*bookGlow_, false);
    data::FullSave* record = save();
    // Whatever its name suggests, the flag keeps the glow lit while it is true: setBookButton can
    // raise it, and an accepted click on the journal clears it.
    showBookGlow(record && record->getBookOpened());
    bookTip_ = bookClip->getChildByName("text");
    // The tip may be any display object; just a text field gets the caption, and the others are
    // shown as drawn.
    if (auto* field = dynamic_cast<platform::TextField*>(bookTip_.get())) field->setText(text("GamePanel", "bookHint"));
    if (bookTip_) bookTip_->setVisible(false);
    bookOver_ = book_->listen(ButtonEvent::ROLL_OVER, *this, [this](Event&) { showTooltip(bookTip_); });
    bookOut_ = book_->listen(ButtonEvent::ROLL_OUT, *this, [this](Event&) { hideTooltips(); });

    auto folder = mustHave(*hiding_, "folder", "hidingContent.folder");
    auto folderDe = mustHave(*hiding_, "folder_de", "hidingContent.folder_de");
    (german() ? folder : folderDe)->setVisible(false);
    // Picked by language first and cast afterwards, so the type is checked for the version in use
    // and not for the hidden one.
    auto folderClip = std::dynamic_pointer_cast<DisplayObjectContainer>(german() ? folderDe : folder);
    if (!folderClip) throw sdk::core::ArgumentError("Wrong \"dlg_gamePanel\" art - the guide button is no container");
    folder_ = makeButton(folderClip, buttonSounds(true));
    folderClick_ = folder_->listen(ButtonEvent::CLICK, *this, [this](Event&) { onFolderClick(); });
    folderTip_ = folderClip->getChildByName("text");
    if (auto* field = dynamic_cast<platform::TextField*>(folderTip_.get()))
        tools::Auxx::setText(*field, text("GamePanel", "folderHint"));
    if (folderTip_) folderTip_->setVisible(false);
    folderOver_ = folder_->listen(ButtonEvent::ROLL_OVER, *this, [this](Event&) { showTooltip(folderTip_); });
    folderOut_ = folder_->listen(ButtonEvent::ROLL_OUT, *this, [this](Event&) { hideTooltips(); });
}

void GamePanelLogic::showTooltip(const std::shared_ptr<DisplayObject>& tip) {
    // Clears the previous tip and its timer, so that one tooltip at most is waiting or shown.
    hideTooltips();
    tooltipTimer_ = std::make_shared<tools::GameTimer>(SHOW_NAME_DELAY, 1);
    // Held weakly, so the timer doesn't keep the clip alive. For a null tip, or one gone before
    // the delay ends, the tick does nothing.
    std::weak_ptr<DisplayObject> weak = tip;
    tooltipTick_ = tooltipTimer_->listen(platform::TimerEvent::TIMER, *this, [weak](Event&) {
        if (auto shown = weak.lock()) shown->setVisible(true);
    });
    tooltipTimer_->start();
}

void GamePanelLogic::hideTooltips() {
    // The listener is dropped before the timer stops, so no late tick can show a tip after this
    // call.
    tooltipTick_.reset();
    if (tooltipTimer_) {
        tooltipTimer_->stop();
        tooltipTimer_->Destroy();
        tooltipTimer_.reset();
    }
    for (const auto& tip : {bookTip_, folderTip_})
        if (tip) tip->setVisible(false);
}

void GamePanelLogic::showBookGlow(bool on) {
    if (!bookGlow_) return;
    bookGlow_->setVisible(on);
    if (on) bookGlow_->play();
    else bookGlow_->stop();
}

// Plays from the frame the clip stands on, so legs can be chained: standing on 5 with a target of
// 20 gives "5..20". Frames count from 1, and a smaller target is raised to 1. Without the clip
// onEnd isn't called.
void GamePanelLogic::playBookTo(int frame, std::function<void()> onEnd) {
    if (!bookOpening_) return;
    const int from = std::max(1, bookOpening_->currentFrame());
    const int to = std::max(1, frame);
    // The animation manager can outlast the panel, and the callbacks use the panel's members. Once
    // the panel's lifetime token has expired, onEnd is skipped.
    auto alive = lifetime().watch();
    sdk::managers::AnimationMgr::GetInstance().Play(
        bookOpening_,
        platform::record({{"frames", std::to_string(from) + ".." + std::to_string(to)}, {"fps", BOOK_FPS}}),
        [alive, onEnd = std::move(onEnd)](const sdk::managers::AnimationMgr::Clip&) {
            if (!alive.expired() && onEnd) onEnd();
        });
}

void GamePanelLogic::restoreBookButton() {
    if (book_) book_->setVisible(true);
    if (bookOpening_) {
        bookOpening_->setVisible(false);
        // Back to the first frame, because playBookTo starts from the current one and the next
        // opening should run from the beginning.
        bookOpening_->gotoAndStop(1);
    }
    data::FullSave* record = save();
    showBookGlow(record && record->getBookOpened());
}

// Opening plays to "middle" and holds there with the button hidden; closing plays on from there to
// the last frame, and just then brings the button back. Without the clip only bookShown_ changes.
void GamePanelLogic::setBookDisplaying(bool shown) {
    bookShown_ = shown;
    if (!bookOpening_) return;
    bookOpening_->setVisible(true);
    if (shown) {
        if (book_) book_->setVisible(false);
        playBookTo(sdk::managers::AnimationMgr::GetAnimationFrameByLabel(*bookOpening_, "middle"), nullptr);
    } else {
        playBookTo(bookOpening_->totalFrames(), [this] { restoreBookButton(); });
    }
}

void GamePanelLogic::setBookButton(bool flag) {
    data::FullSave* record = save();
    // The flag can be raised here but not cleared: false leaves a raised flag as it is. This
    // happens in free mode too, before the return.
    if (record && !record->getBookOpened()) record->setBookOpened(flag);
    if (!bookOpening_ || services_.freeMode) return;
    if (book_) book_->setVisible(false);
    showBookGlow(false);
    bookOpening_->setVisible(true);
    const int middle = sdk::managers::AnimationMgr::GetAnimationFrameByLabel(*bookOpening_, "middle");
    // Opening and closing in one show. The second leg must start from the first one's end
    // callback, since it takes its start frame from where the clip then stands.
    playBookTo(middle, [this] { playBookTo(bookOpening_->totalFrames(), [this] { restoreBookButton(); }); });
}

// Also covers the guide button, the waiting tooltips and the inventory's scrolling, so one call
// stills them together. The glow comes back just when the record still asks for it.
void GamePanelLogic::enableBook(bool enable) {
    data::FullSave* record = save();
    showBookGlow(enable && record && record->getBookOpened());
    if (book_) book_->setEnabled(enable);
    if (folder_) folder_->setEnabled(enable);
    if (!enable) hideTooltips();
    // The clip's "hit" child also leads to onBookClick, so it has to be switched off along with
    // the button.
    if (bookOpening_) bookOpening_->setMouseChildren(enable);
    if (enable && book_) book_->content()->setMouseEnabled(false);
    if (auto* bar = dynamic_cast<Inventory*>(content_.get())) bar->enableScroll(enable);
}

void GamePanelLogic::enableFolder(bool enable) {
    if (folder_) folder_->setEnabled(enable);
    if (!enable) hideTooltips();
}

// Toggles the journal after a row of refusals: a room being closed, a tutorial bubble about
// something else, an opening still playing, or a minigame already solved. A bubble that accepts
// "book" is closed and the click goes on.
void GamePanelLogic::onBookClick() {
    if (closingLocation_) return;
    TutorialMgr& tutorial = getTutorialMgr();
    if (tutorial.enabled && tutorial.isMessageShow()) {
        if (!tutorial.isCheckItem("book")) return;
        tutorial.hideMessage();
    }
    auto journal = rooms() ? rooms()->location(BOOK_ID) : nullptr;
    if (journal && journal->viewOpening() && bookOpening_ && sdk::managers::AnimationMgr::IsAnimation(*bookOpening_))
        return;
    if (!bookShown_) showBookGlow(false);
    // The extra game skips this test. Elsewhere the journal stays shut while an enabled tutorial
    // is in state 0, or while a bubble about another item is up.
    if (!services_.extraGame &&
        ((tutorial.enabled && tutorial.state() == 0) || (tutorial.messageShown() && !tutorial.isMessageItem("book"))))
        return;
    auto active = activeRoom();
    if (active && active->isMinigame() && active->recordSolved()) return;
    const bool open = !bookShown_;
    if (rooms()) rooms()->setBookActive(open);
    // Cleared before setBookDisplaying, whose closing run ends in restoreBookButton; that reads
    // the flag to decide whether the glow returns.
    if (data::FullSave* record = save()) record->setBookOpened(false);
    setBookDisplaying(open);
}

void GamePanelLogic::onFolderClick() {
    if (getTutorialMgr().isMessageShow()) return;
    if (services_.reportGameEvent) services_.reportGameEvent("logStrategyGuideRequested");
    sdk::events::EventTrans guide(SHOW_STRATEGY_GUIDE);
    bus().dispatchEvent(guide);
    // The active room is looked up after the guide event went out, so the pause reaches the room
    // that is active by then.
    if (auto active = activeRoom()) active->pauseUnderGuide();
}

void GamePanelLogic::onStateChanged(Event& event) {
    auto* changed = dynamic_cast<data::StateChangedEvent*>(&event);
    // The record is valid while the event is being delivered, so it is used within this call and
    // not kept.
    data::FullSave* record = changed ? changed->getSave() : nullptr;
    if (!record) return;
    const double state = record->getState();
    char id[32];
    // Whole states are written without decimals, so 12.0 becomes "12" and 12.5 becomes "12.5". The
    // bound keeps the digits well inside the 32-character buffer; larger values, infinity and NaN
    // take the short %g form.
    if (state == std::floor(state) && std::abs(state) < 1e15) std::snprintf(id, sizeof id, "%.0f", state);
    else std::snprintf(id, sizeof id, "%g", state);
    if (services_.journal) services_.journal->sendPage("stateChanged", "state", {{"id", id}});
    if (state == 0 && book_) book_->setEnabled(true);
}

// --- hint mirror ---

namespace {
// Looked up at each use, since hintBkg_ moves between mirror and shield states and a frame need
// not carry this child. Null then means that there is nothing to draw.
std::shared_ptr<MovieClip> rechargeDisplay(const std::shared_ptr<MovieClip>& bkg) {
    return bkg ? std::dynamic_pointer_cast<MovieClip>(bkg->getChildByName("mc_hint_appear")) : nullptr;
}
}  // namespace

// Works in whole frames per unit of time. If the display had 120 frames and the restore time were
// 30, that would be 4, and 10 units would land on frame 40. The clamp puts a start at 0 on frame 1
// and a late call on the last frame.
void GamePanelLogic::setRechargeFrame(double elapsed) {
    auto display = rechargeDisplay(hintBkg_);
    if (!display) return;
    const int total = display->totalFrames();
    const double frame = std::floor(total / restoreTime()) * elapsed;
    display->gotoAndStop(static_cast<int>(std::clamp(frame, 1.0, static_cast<double>(total))));
}

// zeroHintTime is the game time at which the recharge began, and is empty when none is running;
// then the mirror is merely switched back on if it was off.
void GamePanelLogic::onTimeChanged(double gameTime, std::optional<double> zeroHintTime) {
    if (!zeroHintTime) {
        if (mirror_ && !mirror_->enabled()) mirror_->setEnabled(true);
        return;
    }
    auto room = activeRoom();
    PanelHintLogic* logic = room ? room->panelHints() : nullptr;
    if (logic && logic->getHintsCount() != 0) {
        // A recharge start left behind by hints that are there: once dropped, it raises no more.
        LogError(
            "puzzleAdventure.gamePanel.CGamePanelLogic::onTimeChanged, Restore hint time is working while hint count "
            "!= 0; the stale time is cleared.");
        if (data::FullSave* record = save()) record->setPendingZeroHint(std::nullopt);
        return;
    }
    const double elapsed = gameTime - *zeroHintTime;
    // With a start at 100 and a restore time of 30, a game time of 130 is enough. The count is set
    // to 1 however long the wait was, and with no hint logic in the active room nothing is given
    // yet.
    if (elapsed >= restoreTime()) {
        if (logic) logic->setHintsCount(1);
        return;
    }
    auto display = rechargeDisplay(hintBkg_);
    if (!display) return;
    setRechargeFrame(elapsed);
    // The mirror can't be used while the recharge display is on show.
    if (mirror_) mirror_->setEnabled(!display->visible());
}

// A null logic counts as no hints and nothing to count, which hides both the counter and the
// recharge display. In a minigame a nonzero count is enough to show the counter; elsewhere the
// logic must also ask for the text.
void GamePanelLogic::updateHintCounterVisible(const PanelHintLogic* logic) {
    const bool counted = logic && logic->mustShowHintsLeftText();
    const bool ready = logic && logic->getHintsCount() != 0;
    if (hintCounter_) {
        if (logic && logic->forMinigame()) {
            hintCounter_->setVisible(ready && !hardcore());
        } else {
            hintCounter_->setVisible(counted && ready && !hardcore());
            stopOn(hintCounter_, "hint");
        }
    }
    auto display = rechargeDisplay(hintBkg_);
    if (!display) return;
    if (counted && !ready) {
        data::FullSave* record = save();
        std::optional<double> since = record ? record->getPendingZeroHint() : std::nullopt;
        // Without a recorded start the elapsed time is 0, and the display rests on its first
        // frame. With a start at 100 and a game time of 130 it is 30.
        setRechargeFrame(record ? record->getGameTime() - since.value_or(record->getGameTime()) : 0);
        display->setVisible(true);
    } else {
        display->setVisible(false);
    }
}

void GamePanelLogic::showMirror(bool show, bool shield) {
    // Hardcore overrides both arguments. With neither flag set, the background keeps its state and
    // just the mirror is hidden.
    if (hardcore()) show = false, shield = true;
    if (show) playFrom(hintBkg_, "state_mirror");
    else if (shield) playFrom(hintBkg_, "state_shield");
    if (mirror_) mirror_->setVisible(show);
}

void GamePanelLogic::enableMirror(bool enable) {
    auto display = rechargeDisplay(hintBkg_);
    // An enable request is held back while the recharge display is visible; without that display
    // the mirror is left as it was.
    if (display && mirror_) mirror_->setEnabled(enable && !display->visible());
}

void GamePanelLogic::checkMirror() {
    if (hardcore() && mirror_) mirror_->setVisible(false);
}

void GamePanelLogic::showQuestionMark(bool flag) { stopOn(hintCounter_, flag ? "question" : "hint"); }

platform::Point GamePanelLogic::getHintCenterCoordinates() const {
    if (!mirror_ || !mirror_->content() || !hint_) return {};
    const auto& button = *mirror_->content();
    // The button's position is relative to hint_, so the centre is too, and it is converted from
    // there to the stage and on to the panel's parent. A button at x 10 with a width of 40 has its
    // centre at 30.
    const platform::Point centre{button.x() + button.width() / 2, button.y() + button.height() / 2};
    return layoutPointOf(hint_->localToGlobal(centre));
}

int GamePanelLogic::getMirrorIndex() const { return hint_ && hiding_ ? hiding_->getChildIndex(hint_.get()) : -1; }

void GamePanelLogic::onDifficultyChanged(Event&) {
    // The mode is read from the mode manager and not from the event, so it has to be switched
    // before the event is sent.
    const bool none = hardcore();
    if (mirror_) mirror_->setVisible(!none);
    if (hintCounter_) hintCounter_->setVisible(!none);
    playFrom(hintBkg_, none ? "state_shield" : "state_mirror");
    // The caption follows the count as it stands; leaving hardcore, the hint logic, which
    // hears the change after the panel, gives one hint and shows it again.
    auto room = activeRoom();
    if (!none && room && room->panelHints()) updateHintCounterVisible(room->panelHints());
}

// --- back button ---

void GamePanelLogic::setBacktrackItem(const std::shared_ptr<items::IDynamicItem>& item) {
    // Close buttons are refused here because they have their own slot, filled through
    // setCloseLocationItem. A null item is passed on.
    if (item && isCloseLocationButton(*item)) return;
    if (back_) back_->setBacktrackItem(item);
}

void GamePanelLogic::setCloseLocationItem(const std::shared_ptr<items::IDynamicItem>& item) {
    if (back_) back_->setCloseLocationItem(item);
}

const std::shared_ptr<DisplayObjectContainer>& GamePanelLogic::getBackButton() const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::shared_ptr<DisplayObjectContainer> none;
    return back_ ? back_->clip() : none;
}

// --- teardown ---

void GamePanelLogic::Destroy() {
    // Runs once; the destructor calls it if nobody has. The order is what counts: running
    // animations and listeners first, then the controls, the content and the managers, and the
    // base window last.
    if (destroyed()) return;
    if (hintPanel_ && hintPanel_->parent()) hintPanel_->parent()->removeChild(hintPanel_.get());
    if (hiding_) tools::PropertyChanger::getInstance().stopAnimation(hiding_.get());
    hideTooltips();
    // Stopped while the clip is still held, so the animation manager doesn't go on driving it
    // after the teardown.
    if (bookOpening_ && sdk::managers::AnimationMgr::IsAnimation(*bookOpening_))
        sdk::managers::AnimationMgr::GetInstance().Stop(bookOpening_);
    // Dropped before the windows they listen to are destroyed, so no handler runs on a
    // half-dismantled panel.
    for (platform::ListenerHandle* handle :
         {&menuClick_, &mapClick_, &mapOver_, &mapOut_, &difficulty_, &stateChanged_, &bookClick_, &bookHit_,
          &bookOver_, &bookOut_, &folderClick_, &folderOver_, &folderOut_})
        handle->reset();
    release(lockBox_);
    release(map_);
    if (goals_) goals_->clean();
    goals_.reset();
    release(menu_);
    release(book_);
    release(folder_);
    if (back_) back_->release();
    skipFrame_.reset();
    release(skip_);
    release(mirror_);
    powerClick_.reset();
    powerOver_.reset();
    powerOut_.reset();
    if (power_ && !power_->button().destroyed()) power_->button().Destroy(false);
    power_.reset();
    // Both managers lose the panel's address before the content winds down, so they can't call
    // into a panel being destroyed.
    if (HintMgr::exists()) HintMgr::getInstance().setPanel(nullptr);
    if (TutorialMgr::exists()) TutorialMgr::getInstance().setPanel(nullptr);
    // hintPanel_ being set shows that this panel gave the hint manager its clips, so it is tested
    // before the pointer is dropped on the next line.
    if (hintPanel_ && HintMgr::exists()) HintMgr::getInstance().destroy();
    hintPanel_.reset();
    hintClick_.reset();
    counterFrame_.reset();
    if (content_) {
        // Taken out of content_ first, as in setPanelContentClass. The tutorial manager is
        // destroyed after this, so the content can still reach it while it deactivates.
        auto leaving = std::move(content_);
        leaving->deactivate();
        if (!leaving->destroyed()) leaving->Destroy(true);
    }
    if (TutorialMgr::exists()) TutorialMgr::getInstance().destroy();
    WindowBase::Destroy();
}

}  // namespace puzzleAdventure::gamePanel
