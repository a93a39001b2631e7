/*
 * Scrolls a bitmap of titles, drawn once, through a viewport and gives the screen back to the
 * start menu afterwards. onConstructed() calls the virtual open(), which builds the bitmaps,
 * starts the scroll and connects focus and keys; from then on every frame event moves offset_ and
 * redraws canvas_. close() stops the scroll and asks for the window's removal, while Destroy()
 * frees the resources and ends with bringMenuBack(). TitresDlg keeps this path and overrides its
 * steps to add music and screenshots and to run once instead of looping.
 */
#include "basegame/script/ui/dialogs/CreditsDlg.h"

#include <cmath>

#include "basegame/script/AppShell.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "basegame/script/utils/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Value;
using sdk::data::KeyCode;

namespace {

// Each title is a few thousand pixels at most; a hostile text can't ask for more.
constexpr double kMaxTitlesHeight = 16000;
constexpr double kDesignWidth = 1280;

// Null comes back for a null parent, a missing child or a child of another kind, so lookups can be
// chained and tested once at the end, as with "titles", "logo" and its text field.
std::shared_ptr<platform::DisplayObjectContainer> childBox(const platform::DisplayObjectContainer* parent,
                                                           const char* name) {
    if (!parent) return nullptr;
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent->getChildByName(name));
}

std::shared_ptr<platform::TextField> field(const platform::DisplayObjectContainer* parent, const char* name) {
    if (!parent) return nullptr;
    return std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(name));
}

// The focus event may carry a bare boolean or a record with a "focus" entry; both are read here.
bool focusOf(Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    Value data = trans ? trans->data() : Value();
    return data.isBool() ? data.asBool() : data.get("focus").truthy();
}

}  // namespace

// window_ is a reference that is still used in bringMenuBack(), at the very end of Destroy(), so
// the game window has to outlive the dialog.
CreditsDlg::CreditsDlg(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), params, true), window_(window) {}

CreditsDlg::~CreditsDlg() = default;

const std::string& CreditsDlg::language() const { return window_.shell().getLocalizationPrefix(); }

// open() is virtual and is called from here, not from the constructor, where the call would not
// reach TitresDlg::open().
void CreditsDlg::onConstructed() {
    GameDialog::onConstructed();
    open();
}

void CreditsDlg::open() {
    // The menu stays underneath, so its own keys are switched off until bringMenuBack() switches
    // them on again.
    if (auto* menu = window_.getStartScreen()) menu->enableKeyboardListeners(false);
    btnClose_ = createButton("btnClose");
    if (btnClose_)
        closeClicked_ =
            ListenWindowEvent(*btnClose_, sdk::ui::controls::ButtonEvent::CLICK, [this](Event&) { close(); });
    // The order matters: setScrolling() refuses to start while titles_ is null, and buildTitles()
    // is what fills it.
    buildTitles();
    setScrolling(true);
    // The global event manager is not owned by the dialog and the callback captures `this`, so the
    // handle is kept in a member and reset in Destroy().
    focus_ = ListenWindowEvent(sdk::managers::GlobalEventMgr::GetInstance(),
                               sdk::events::PlayerStateEvent::FOCUS_CHANGE, [this](Event& e) { onFocus(focusOf(e)); });
    escape_ = ListenInputEvent(KeyCode::ESCAPE, {}, [this](Event&) { close(); });
    enter_ = ListenInputEvent(KeyCode::ENTER, {}, [this](Event&) { close(); });
}

// Lays out the hidden "titles" clip, draws it into titles_ and puts an empty canvas of the
// viewport's size on show. When either clip is missing, titles_ stays null: nothing scrolls, but
// the button and the keys still close the dialog.
void CreditsDlg::buildTitles() {
    auto titles = childBox(content().get(), "titles");
    auto viewport = childBox(content().get(), "titlesContainer");
    if (!titles || !viewport) {
        LogError("The credits lack \"titles\" or \"titlesContainer\"; nothing scrolls.");
        return;
    }
    titles->setVisible(false);
    if (auto credits = field(titles.get(), "txtCredits")) {
        // Set before the text goes in, so that height() covers all of it and the picture can be
        // placed 10 units below: a text at y 100 and 2000 high puts "bear" at 2110.
        credits->setAutoSize(platform::TextFieldAutoSize::Left);
        puzzleAdventure::tools::Auxx::insertFormatting(*credits, utils::getString(CONTENT_NAME, "txtCredits"),
                                                       DELIMITER);
        if (auto bear = titles->getChildByName("bear")) bear->setY(credits->y() + credits->height() + 10);
    }
    auto logo = childBox(titles.get(), "logo");
    if (auto name = field(logo.get(), "txtNameGame")) {
        name->setText(utils::getString(CONTENT_NAME, "txtNameGame"));
    }
    if (auto banner = std::dynamic_pointer_cast<platform::MovieClip>(titles->getChildByName("BrimwaldBannerInstance")))
        banner->gotoAndStop(language() == "FR/" ? 2 : language() == "DE/" ? 3 : 1);

    // Drawn with "titles" shown for a moment: hidden nodes draw nothing.
    titles->setVisible(true);
    // Measured after the text and the picture are in place. The bitmap starts at the clip's
    // origin, so its size is the right and bottom edge, not the bare width and height: x 20 with
    // width 600.4 gives ceil(620.4) = 621. What exceeds the height limit is cut off.
    platform::Rectangle bounds = titles->getBounds(titles.get());
    double width = std::max(1.0, std::ceil(bounds.x + bounds.width));
    double height = std::clamp(std::ceil(bounds.y + bounds.height), 1.0, kMaxTitlesHeight);
    titles_ = std::make_shared<platform::BitmapData>(int(width), int(height), true, 0);
    titles_->draw(*titles, {}, nullptr, platform::BlendMode::Normal, nullptr, true);
    titles->setVisible(false);

    platform::Rectangle view = viewport->getBounds(viewport.get());
    canvas_ = std::make_shared<platform::BitmapData>(int(std::max(1.0, view.width)), int(std::max(1.0, view.height)),
                                                     true, 0);
    canvasHolder_ = std::make_shared<platform::Bitmap>(canvas_, true);
    canvasHolder_->setName("titlesCanvas");
    viewport->addChild(canvasHolder_);
    offset_ = startOffset();
}

// Can be called repeatedly with the same value: an existing frame listener is kept, since a second
// one would move the titles twice per frame. Without a titles bitmap a request to start counts as
// a stop.
void CreditsDlg::setScrolling(bool on) {
    scrolling_ = on && titles_ != nullptr;
    if (!scrolling_) {
        frame_.reset();
        return;
    }
    if (!frame_.connected()) frame_ = content()->listen(Event::ENTER_FRAME, *this, [this](Event&) { onFrame(); });
}

// Credits 1000 high start at 360 and move by 2, so the frame that draws them at -1002 is the last
// of a round. The next one finds -1002 < -1000, goes back to 360 and draws at 358.
void CreditsDlg::onFrame() {
    if (!titles_ || !canvas_) return;
    if (offset_ < -double(titles_->height())) {
        onScrolledOut();
        // In TitresDlg the call above closes the dialog, which stops the scroll; nothing more is
        // drawn then.
        if (!scrolling_) return;
    }
    offset_ -= step();
    // The titles bitmap is transparent, so without clearing the previous frame would show through.
    canvas_->fillRect(canvas_->rect(), 0);
    platform::Matrix at;
    at.ty = offset_;
    canvas_->draw(*titles_, at, nullptr, platform::BlendMode::Normal, nullptr, true);
    if (canvasHolder_) canvasHolder_->setBitmapData(canvas_);
}

void CreditsDlg::onFocus(bool focused) { setScrolling(focused && !closing_); }

void CreditsDlg::close() {
    if (closing_ || destroyed()) return;
    // Set before the removal starts, so that focus coming back during the fade-out can't restart
    // the scroll.
    closing_ = true;
    setScrolling(false);
    RemoveWindow();
}

void CreditsDlg::Destroy() {
    if (destroyed()) return;
    // Keeps the object alive to the last line: bringMenuBack() still reads window_ after the base
    // teardown.
    auto keep = weak_from_this().lock();
    frame_.reset();
    focus_.reset();
    escape_.reset();
    enter_.reset();
    closeClicked_.reset();
    if (btnClose_) {
        btnClose_->Destroy();
        btnClose_.reset();
    }
    // The holder leaves the viewport before the bitmap it displays is disposed.
    if (canvasHolder_ && canvasHolder_->parent()) canvasHolder_->parent()->removeChild(canvasHolder_.get());
    canvasHolder_.reset();
    // The loop goes over the members' addresses so that reset() empties the members themselves,
    // not copies. Both are null when buildTitles() gave up early.
    for (auto* bitmap : {&titles_, &canvas_})
        if (*bitmap) {
            (*bitmap)->dispose();
            bitmap->reset();
        }
    GameDialog::Destroy();
    bringMenuBack();
}

// Announces the closed popup first, then reuses the start screen if the window still has one and
// otherwise asks for a new one.
void CreditsDlg::bringMenuBack() {
    events::GameEvent closed(events::GameEvent::MENU_POPUP_CLOSED);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(closed);
    if (auto* menu = window_.getStartScreen()) {
        Log("The credits have closed; the menu shows again.");
        menu->setVisible(true);
        menu->enableKeyboardListeners(true);
        return;
    }
    Log("The credits have closed; a new menu is built.");
    window_.createStartScreen();
}

// ---- end titles ----

TitresDlg::TitresDlg(Content content, Value params, GameWindow& window)
    : CreditsDlg(std::move(content), std::move(params), window) {}

TitresDlg::~TitresDlg() = default;

// Quiets the menu, its music included, before the base opens and the end music starts;
// bringMenuBack() reverses each of these steps on an existing menu.
void TitresDlg::open() {
    if (auto* menu = window_.getStartScreen()) {
        menu->enableKeyboardListeners(false);
        menu->playIdleAnimations(false);
        menu->stopMusic();
    }
    CreditsDlg::open();
    auto titles = childBox(content().get(), "titles");
    auto logo = childBox(titles.get(), "logo");
    if (auto name = field(logo.get(), "txtNameGame"); name && (language() == "FR/" || language() == "DE/")) {
        platform::TextFormat format;
        format.size = language() == "FR/" ? 40 : 45;
        name->setTextFormat(format);
    }
    // Has to come before the shift at the end of this method, which is added to the x set here.
    if (btnClose_ && language() == "FR/") btnClose_->content()->setX(20);
    music_ = puzzleAdventure::sound::PlayersMgr::instance().playSound(puzzleAdventure::tools::SoundConstants::SND6);
    if (auto shots = std::dynamic_pointer_cast<platform::MovieClip>(content()->getChildByName("screenshots"))) {
        shots->gotoAndPlay(1);
        shots->setScale(1);
        shots->setPosition(0, 0);
    }
    // The design is 1280 wide, the layout space narrower: both move by half the difference.
    double shift =
        std::round((kDesignWidth - sdk::managers::PlayerInteractionMgr::GetInstance().originalGameSize().x) / 2);
    // With a layout space 1000 wide, `shift` is round((1280 - 1000) / 2) = 140: the screenshots go
    // from 0 to 140 and the French close button from 20 to 160.
    if (auto shots = content()->getChildByName("screenshots")) shots->setX(shift);
    if (btnClose_) btnClose_->content()->setX(btnClose_->content()->x() + shift);
}

void TitresDlg::onFocus(bool focused) {
    CreditsDlg::onFocus(focused);
    // Without this check, focus returning during the fade-out would set the stopped screenshots
    // playing again.
    if (closing_) return;
    if (music_) sdk::managers::SoundMgr::GetInstance().PauseSound(music_, !focused);
    if (auto shots = std::dynamic_pointer_cast<platform::MovieClip>(content()->getChildByName("screenshots"))) {
        if (focused) shots->play();
        else shots->stop();
    }
}

void TitresDlg::close() {
    if (closing_ || destroyed()) return;
    if (music_) sdk::managers::SoundMgr::GetInstance().StopSound(music_, MUSIC_FADE_TIME);
    // Dropping the record leaves the fade to finish: Destroy() would otherwise find it and stop
    // the sound at once.
    music_.reset();
    if (auto shots = std::dynamic_pointer_cast<platform::MovieClip>(content()->getChildByName("screenshots")))
        shots->stop();
    // Comes last because the base sets closing_, the flag that the guard above tests.
    CreditsDlg::close();
}

void TitresDlg::Destroy() {
    if (destroyed()) return;
    // Gone without its closing (the program ends): the music stops with it.
    if (music_) sdk::managers::SoundMgr::GetInstance().StopSound(music_);
    music_.reset();
    // The base calls the virtual bringMenuBack(), so the override below runs and not the credits'
    // version.
    CreditsDlg::Destroy();
}

// Unlike the version for the credits, this one sends no MENU_POPUP_CLOSED; it restarts the idle
// animations and the music that open() stopped.
void TitresDlg::bringMenuBack() {
    if (auto* menu = window_.getStartScreen()) {
        menu->setVisible(true);
        menu->enableKeyboardListeners(true);
        menu->playIdleAnimations(true);
        menu->playMusic();
        Log("The end titles have closed; the menu shows again.");
        return;
    }
    Log("The end titles have closed; a new menu is built.");
    window_.createStartScreen();
}

}  // namespace basegame::script::ui::dialogs
