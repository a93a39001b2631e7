/*
 * Puts page numbers and a page sound on top of the spinner base, which does the turning itself.
 * The parameters are completed before the base sees them, and the constructor then listens on the
 * spinner itself for the caption event that the spread dispatches on it after each change. A click
 * is checked against the range first, so the sound is heard only when the base is then asked to
 * turn.
 */
#include "puzzleAdventure/minigames/book/SpinPages.h"

#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/events/EventTrans.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/WindowClass.h"
#include "sdk/utils/CommonUtils.h"

namespace puzzleAdventure::minigames::book {

using platform::Event;
using platform::Value;
using sdk::ui::controls::ButtonInscribed;

// Static because it runs while the base is still being constructed. Each default is set only where
// the caller gave no value, so a caller's own button class or parameters win.
Value SpinPages::withCaptionedButtons(const Value& params) {
    Value out = sdk::utils::CommonUtils::copyObject(params, Value::newRecord());
    if (!out.isRecord()) out = Value::newRecord();
    if (!out.has("buttonLogicClass"))
        out.set("buttonLogicClass", sdk::ui::controls::WindowClass::of<ButtonInscribed>("ButtonInscribed"));
    if (!out.has("buttonParams"))
        out.set("buttonParams", platform::record({{"eventSoundsList", tools::Auxx::getDefaultButtonEventSoundList()}}));
    return out;
}

SpinPages::SpinPages(Content content, const Value& params)
    : SpinBase(std::move(content), withCaptionedButtons(params)) {
    buttonsText_ = ListenWindowEvent(
        *this, UPDATE_SPIN_BUTTONS_TEXT, [this](Event& e) { onUpdateButtonsText(e); }, false);
}

void SpinPages::onUpdateButtonsText(Event& event) {
    auto* e = event.as<sdk::events::EventTrans>();
    auto* texts = e ? e->data().list() : nullptr;
    if (!texts) return;
    // The first text belongs to the button that turns back, the second to the one that turns on. A
    // button of another class has no caption to set and is skipped.
    if (auto* dec = dynamic_cast<ButtonInscribed*>(decButton().get())) dec->setText(texts->at(0).asString());
    if (auto* inc = dynamic_cast<ButtonInscribed*>(incButton().get())) inc->setText(texts->at(1).asString());
}

void SpinPages::onIncBtnClick(Event& event) {
    // With three spreads the last index is 2, and a click there ends here, without sound or turn.
    if (currentIndex() >= rangeLength() - 1) return;
    sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND14);
    SpinBase::onIncBtnClick(event);
}

void SpinPages::onDecBtnClick(Event& event) {
    if (currentIndex() <= 0) return;
    sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND14);
    SpinBase::onDecBtnClick(event);
}

void SpinPages::Destroy() {
    if (destroyed()) return;
    // The listener goes before the base is torn down, so no late caption event reaches the
    // buttons.
    buttonsText_.reset();
    SpinBase::Destroy();
}

}  // namespace puzzleAdventure::minigames::book
