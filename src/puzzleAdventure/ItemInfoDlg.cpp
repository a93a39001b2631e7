/*
 * Shows a taken item enlarged with its texts and holds the running game beneath it. The
 * constructor wires the buttons, Escape and the pause, then picks the picture's frame, on which
 * the choice of text depends. `create` afterwards hands the room registry to `holdGame`, which
 * blurs the location and disables the panel. The player's ways out meet in `close`, which enables
 * the panel and asks for the removal, while "close_game" goes straight to `Destroy`, where the
 * blur, the tutorial message, the listeners and the buttons go. The registry is reached through
 * `rooms()`, which answers none once it has gone.
 */
#include "puzzleAdventure/ItemInfoDlg.h"

#include <cmath>

#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Random.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/utils/CommonUtils.h"

namespace puzzleAdventure {

using platform::Event;
using platform::MovieClip;
using platform::Value;
using sdk::ui::controls::ButtonBase;
using sdk::ui::controls::ButtonEvent;

namespace {

constexpr const char* kTag = "puzzleAdventure::ItemInfoDlg";

sdk::managers::GlobalEventMgr& bus() { return sdk::managers::GlobalEventMgr::GetInstance(); }

/// The `display_name` of the first "item" of the stored table whose `id` is `id`; "" when there is none.
std::string displayName(const char* table, const std::string& id) {
    // No table and no matching item both end as "", so a caller shows an empty text instead of
    // failing.
    auto items = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(table));
    if (!items) return {};
    for (pugi::xml_node item : items->node().children("item"))
        if (id == item.attribute("id").value()) return item.attribute("display_name").value();
    return {};
}

}  // namespace

ItemInfoDlg::ItemInfoDlg(Content content, const Value& params) : Window(std::move(content), params) {
    // Unwatched: the game's end takes the dialog whatever its state.
    closeGame_ = ListenWindowEvent(
        bus(), CLOSE_GAME, [this](Event&) { Destroy(); }, false);
    makeButtons();
    listenEscape(true);
    pause_ = ListenWindowEvent(
        bus(), GAME_PAUSE, [this](Event& e) { onPause(e); }, false);
    // The name has to be known before the next two steps: `showPicture` looks for a frame with
    // this label, and `fillTexts` reads the frame that was reached.
    itemName_ = sdk::utils::CommonUtils::getFieldSafe(params, ITEM_NAME_PARAM).asString();
    showPicture();
    fillTexts();
    // Starts fully transparent and fades in to 1 over SHOW_TIME; `Destroy` stops the animation, as
    // the dialog may be closed before it ends.
    this->content()->setAlpha(0);
    tools::PropertyChanger::getInstance().startAnimation(this->content(), {"alpha"}, {1}, SHOW_TIME);
    tools::CursorController::setGameDefaultCursor();
}

std::shared_ptr<ItemInfoDlg> ItemInfoDlg::create(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                                 const std::string& itemName, locations::GameFlowMgr* rooms) {
    const char* symbol = tools::GameProbe::get().playingChapter() ? SYMBOL_BW : SYMBOL;
    try {
        auto dlg = CreateWindow<ItemInfoDlg>(platform::record({{"name", symbol}, {"library", LIBRARY}}),
                                             platform::record({{"parentContent", parent}, {ITEM_NAME_PARAM, itemName}}),
                                             {}, platform::record({{"name", WINDOW_NAME}}));
        // The constructor does not receive the registry, so the game is held only once the dialog
        // exists; a failed creation leaves the panel enabled and the location clear.
        if (dlg) dlg->holdGame(rooms);
        return dlg;
    } catch (const std::exception& e) {
        sdk::managers::LogMgr::GetInstance().LogError(
            "The item information of \"" + itemName + "\" can't be shown: " + e.what(), kTag);
        return nullptr;
    }
}

std::string ItemInfoDlg::praiseId(double random) {
    // Rounded, not cut: 0 and the top number come half as often as the others.
    return "message" + std::to_string(static_cast<int>(std::round(random * VALUE_MESSAGES)));
}

// A missing child is logged and answered as none; the callers treat each part as optional and go
// on without it.
std::shared_ptr<platform::DisplayObject> ItemInfoDlg::child(const char* name) const {
    auto found = content()->getChildByName(name);
    if (!found) LogError(std::string("Child \"") + name + "\" was not found.");
    return found;
}

void ItemInfoDlg::holdGame(locations::GameFlowMgr* rooms) {
    rooms_ = rooms;
    // With no registry the watch is empty, and an empty watch counts as expired, so `rooms()`
    // needs one test for both "never given" and "already gone".
    roomsAlive_ = rooms ? rooms->lifetime().watch() : std::weak_ptr<const void>();
    blurLocationBeneath();
    if (auto* panel = runningPanel()) panel->setEnabled(false);
}

locations::GameFlowMgr* ItemInfoDlg::rooms() const { return roomsAlive_.expired() ? nullptr : rooms_; }

gamePanel::GamePanelLogic* ItemInfoDlg::runningPanel() const { return rooms() ? rooms()->runningPanel() : nullptr; }

void ItemInfoDlg::blurLocationBeneath() {
    if (!rooms()) return;
    const auto& open = rooms()->getOpenLocations();
    if (open.empty() || !open.back()) return;
    // Kept weakly, so the dialog does not prolong the location's life and `Destroy` can tell when
    // it has gone.
    location_ = open.back();
    // A close-up is left clear: it already stands over a blurred room.
    if (!open.back()->needBlurParentLocation() && open.back()->getView()) open.back()->getView()->addBlurEffect();
}

void ItemInfoDlg::makeButtons() {
    // Answers none when the child is missing, is no clip or can't become a button; a failure costs
    // that one button, and the other ways of closing stay.
    auto make = [this](const char* name, const Value& params) -> std::shared_ptr<ButtonBase> {
        auto clip = std::dynamic_pointer_cast<MovieClip>(child(name));
        if (!clip) return nullptr;
        try {
            return CreateWindow<ButtonBase>(Value(clip), params);
        } catch (const std::exception& e) {
            LogError(std::string("\"") + name + "\" can't be a button: " + e.what());
            return nullptr;
        }
    };
    btnClose_ = make("btnClose", {});
    // On the press: the player's finger may already be lifting off towards the slot.
    if (btnClose_) closePress_ = ListenWindowEvent(*btnClose_, ButtonEvent::DOWN, [this](Event&) { close(); });
    btnClose2_ =
        make("btnClose2", platform::record({{"eventSoundsList", tools::Auxx::getDefaultButtonEventSoundList()}}));
    if (btnClose2_) {
        close2Click_ = ListenWindowEvent(*btnClose2_, ButtonEvent::CLICK, [this](Event&) { close(); });
        btnClose2_->setEnabled(true);
    }
}

void ItemInfoDlg::showPicture() {
    image_ = std::dynamic_pointer_cast<MovieClip>(child("image"));
    if (!image_) return;
    imageClick_ = ListenWindowEvent(*image_, platform::MouseEvent::CLICK, [this](Event& e) { onImageClick(e); });
    // A label that is not found, or an empty name, falls back to frame 1, which `fillTexts` then
    // takes as the sign that the item has no picture of its own.
    if (!itemName_.empty() && tools::Auxx::getIndexFrameByLabel(*image_, itemName_) > 0) image_->gotoAndStop(itemName_);
    else image_->gotoAndStop(1);
}

void ItemInfoDlg::fillTexts() {
    if (auto txt = std::dynamic_pointer_cast<platform::TextField>(child("txt"))) {
        txt->setMouseEnabled(false);
        std::string text;
        // On frame 1, or without a picture, the raw item name is shown. Otherwise a name that
        // begins with "power" looks up its own message, and any other name draws a random praise.
        if (!image_ || image_->currentFrame() == 1) text = itemName_;
        else if (itemName_.rfind("power", 0) == 0) text = displayName(MESSAGES_DATA, itemName_);
        else text = displayName(MESSAGES_DATA, praiseId(platform::Random::next()));
        tools::Auxx::setText(*txt, text);
    }
    if (auto perfect = std::dynamic_pointer_cast<platform::TextField>(child("perfect"))) {
        // The name comes from the chapter's own table while the chapter is played, in step with
        // the symbol that `create` chose.
        const char* names = tools::GameProbe::get().playingChapter() ? NAMES_DATA_BW : NAMES_DATA;
        tools::Auxx::setText(*perfect, displayName(names, itemName_));
    }
}

void ItemInfoDlg::onImageClick(Event& event) {
    auto* mouse = dynamic_cast<platform::MouseEvent*>(&event);
    if (!mouse || !image_) return;
    // The click listener covers the whole clip, so the point is tested in stage coordinates; a
    // click that misses the picture's shape leaves the dialog open.
    if (tools::Auxx::checkHitTest(*image_, {mouse->stageX, mouse->stageY})) close();
}

void ItemInfoDlg::onPause(Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    Value data = trans ? trans->data() : Value();
    // Escape is dropped only for a boolean true. False, absent data, a value of another type or
    // another kind of event turns it on again.
    listenEscape(!(data.isBool() && data.asBool()));
}

void ItemInfoDlg::listenEscape(bool on) {
    if (!on) {
        escape_.reset();
        return;
    }
    // Repeated "on" calls, such as two resume events in a row, keep the one listener instead of
    // adding a second.
    if (!escape_.connected())
        escape_ = ListenInputEvent(sdk::data::KeyCode::ESCAPE, Value(), [this](Event&) { close(); });
}

void ItemInfoDlg::playGameSound(const std::string& soundId) { sound::PlayersMgr::instance().playSound(soundId); }

void ItemInfoDlg::close() {
    if (closing_ || destroyed()) return;
    // Set before the sound and the removal, so a second press, click or Escape arriving meanwhile
    // neither plays the sound again nor removes the window twice.
    closing_ = true;
    playGameSound(CLOSE_SOUND);
    // Done before the removal, so the panel is already enabled when listeners hear that the window
    // is going. `Destroy` does not enable it.
    if (auto* panel = runningPanel()) panel->setEnabled(true);
    RemoveWindow();
}

void ItemInfoDlg::Destroy() {
    if (destroyed()) return;
    // Holds the dialog until the function returns, since a step below may release the last outside
    // reference to it.
    auto keep = weak_from_this().lock();
    closeGame_.reset();
    if (auto location = location_.lock(); location && location->getView()) {
        location->getView()->notBlur = true;
        location->getView()->removeBlurEffect();
    }
    imageClick_.reset();
    pause_.reset();
    escape_.reset();
    // Asked anew here: at the game's end the registry may have gone before the dialog, and then
    // there is no tutorial message to hide.
    if (auto* registry = rooms())
        if (auto* tutorial = registry->tutorialDriver()) tutorial->hideMessage();
    closePress_.reset();
    close2Click_.reset();
    // Goes over the addresses of the members, so that the reset empties the members themselves and
    // not copies of them.
    for (auto* button : {&btnClose_, &btnClose2_})
        if (*button) {
            (*button)->Destroy();
            button->reset();
        }
    if (content()) tools::PropertyChanger::getInstance().stopAnimation(content().get());
    Window::Destroy();
}

}  // namespace puzzleAdventure
