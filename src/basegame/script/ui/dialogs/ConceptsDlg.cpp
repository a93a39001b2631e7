/*
 * Moves through the frames of one clip and hides each change under a fading snapshot of the
 * dialog. step() takes the snapshot through startFade, then switches the frame beneath it; the
 * animation's end calls endFade, which removes the snapshot and lets the next step in. The flags
 * fading_ and closing_ turn away presses that come too early or too late. Destroy also ends a
 * running fade, then unloads the package.
 */
#include "basegame/script/ui/dialogs/ConceptsDlg.h"

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Value;
using puzzleAdventure::tools::Constants;
using sdk::data::KeyCode;

ConceptsDlg::ConceptsDlg(Content content, Value params, GameWindow&) : GameDialog(std::move(content), params, true) {
    escape_ = ListenInputEvent(KeyCode::ESCAPE, {}, [this](Event&) { close(); });
    enter_ = ListenInputEvent(KeyCode::ENTER, {}, [this](Event&) { close(); });
    // The close button alone goes without the button sounds.
    if (auto child = this->content()->getChildByName("btnClose")) {
        // A failure leaves btnClose_ null and the dialog usable, since Escape and Enter were bound
        // before this.
        try {
            btnClose_ = CreateWindow<sdk::ui::controls::ButtonInscribed>(Value(child));
        } catch (const std::exception& e) {
            LogError(std::string("\"btnClose\" can't be a button: ") + e.what());
        }
    } else {
        LogError("The dialog has no \"btnClose\".");
    }
    btnPrev_ = createButton("btnPrev");
    btnNext_ = createButton("btnNext");
    // The table lasts only for the constructor, so each listener copies its action. The buttons
    // are held by reference, and a null one is skipped.
    const struct {
        std::shared_ptr<sdk::ui::controls::ButtonInscribed>& button;
        std::function<void()> action;
    } rows[] = {{btnClose_, [this] { close(); }}, {btnPrev_, [this] { step(-1); }}, {btnNext_, [this] { step(1); }}};
    for (const auto& row : rows)
        if (row.button)
            clicks_.push_back(ListenWindowEvent(*row.button, sdk::ui::controls::ButtonEvent::CLICK,
                                                [action = row.action](Event&) { action(); }));
    // The gallery opens on frame 1, so there is nothing to go back to.
    if (btnPrev_) btnPrev_->setEnabled(false);
    images_ = std::dynamic_pointer_cast<platform::MovieClip>(this->content()->getChildByName("images"));
    if (images_) images_->gotoAndStop(1);
    else LogError("The dialog has no \"images\".");
    if (btnNext_) btnNext_->setEnabled(images_ && images_->totalFrames() > 1);
}

ConceptsDlg::~ConceptsDlg() = default;

int ConceptsDlg::picture() const { return images_ ? images_->currentFrame() : 0; }

// The snapshot must be taken before gotoAndStop, or it would already show the new picture. A press
// at either end leaves the picture alone and disables that button.
void ConceptsDlg::step(int by) {
    if (fading_ || closing_ || !images_) return;
    startFade();
    const int last = images_->totalFrames();
    const int now = images_->currentFrame();
    if ((by < 0 && now <= 1) || (by > 0 && now >= last)) {
        if (by < 0 && btnPrev_) btnPrev_->setEnabled(false);
        if (by > 0 && btnNext_) btnNext_->setEnabled(false);
        return;
    }
    // With 5 pictures, a step from 4 lands on 5: "btnPrev" is enabled as 5 > 1, and "btnNext" is
    // disabled as 5 < 5 fails.
    images_->gotoAndStop(now + by);
    if (btnPrev_) btnPrev_->setEnabled(images_->currentFrame() > 1);
    if (btnNext_) btnNext_->setEnabled(images_->currentFrame() < last);
}

void ConceptsDlg::startFade() {
    const Content& shown = content();
    // Without a parent there is nowhere to put the snapshot; fading_ stays false and the picture
    // changes at once.
    if (!shown || !shown->parent()) return;
    fading_ = true;
    fadeImage_ = std::make_shared<platform::BitmapData>(Constants::WINDOW_WIDTH, Constants::WINDOW_HEIGHT, true, 0);
    platform::Rectangle clip{0, 0, double(Constants::WINDOW_WIDTH), double(Constants::WINDOW_HEIGHT)};
    fadeImage_->draw(*shown, {}, nullptr, platform::BlendMode::Normal, &clip);
    fadeHolder_ = std::make_shared<platform::Sprite>();
    fadeHolder_->setName("crossFade");
    fadeHolder_->addChild(std::make_shared<platform::Bitmap>(fadeImage_));
    // The snapshot is drawn in the content's own coordinates, so its holder needs the same
    // position to cover it exactly.
    fadeHolder_->setPosition(shown->x(), shown->y());
    // The holder lies on top of the dialog, so it must let the pointer through for the close
    // button to work during a fade.
    fadeHolder_->setMouseEnabled(false);
    shown->parent()->addChild(fadeHolder_);
    // The animation may end after the dialog has gone, so the callback checks this watch before it
    // touches any member.
    auto alive = lifetime().watch();
    puzzleAdventure::tools::PropertyChanger::getInstance().startAnimation(
        fadeHolder_, {"alpha"}, {0}, TRANSITION, 0,
        [this, alive] {
            if (!alive.expired()) endFade();
        },
        puzzleAdventure::tools::PropertyChanger::FLAG_UNPAUSED);
}

// Runs at the end of a fade and from Destroy, where there may be none, so each part is tested. The
// holder leaves the display before its bitmap is disposed.
void ConceptsDlg::endFade() {
    if (fadeHolder_ && fadeHolder_->parent()) fadeHolder_->parent()->removeChild(fadeHolder_.get());
    fadeHolder_.reset();
    if (fadeImage_) fadeImage_->dispose();
    fadeImage_.reset();
    fading_ = false;
}

void ConceptsDlg::close() {
    if (closing_ || destroyed()) return;
    closing_ = true;
    RemoveWindow();
}

void ConceptsDlg::Destroy() {
    if (destroyed()) return;
    auto keep = weak_from_this().lock();
    escape_.reset();
    enter_.reset();
    clicks_.clear();
    for (auto* button : {&btnClose_, &btnPrev_, &btnNext_})
        if (*button) {
            (*button)->Destroy();
            button->reset();
        }
    // The snapshot is a child of the content's parent, so it would not go away with the dialog's
    // own content.
    endFade();
    GameDialog::Destroy();
    // The package is unloaded last, after the base class has finished with the content.
    sdk::managers::LibraryMgr::GetInstance().Unload(Value(PACKAGE));
}

}  // namespace basegame::script::ui::dialogs
