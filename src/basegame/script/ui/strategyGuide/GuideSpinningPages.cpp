/*
 * Links the page turner to the sheet it shows. The constructor finds the sheet's clip and builds
 * the sheet on it. Each value the turner reports then arrives in onSpinValueChange, which opens
 * that page and sends the turner its two button numbers. Without the clip the sheet stays empty,
 * and the other methods check for that before using it.
 */
#include "basegame/script/ui/strategyGuide/GuideSpinningPages.h"

#include "puzzleAdventure/minigames/book/SpinPages.h"
#include "sdk/events/EventTrans.h"
#include "sdk/ui/controls/SpinBase.h"
#include "sdk/utils/CommonUtils.h"

namespace basegame::script::ui::strategyGuide {

using platform::Value;

GuideSpinningPages::GuideSpinningPages(Content content, const Value& params)
    : WindowSpinningBase(std::move(content), params) {
    auto clip =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(this->content()->getChildByName(SHEET_NAME));
    if (!clip) {
        LogError(std::string("Child \"") + SHEET_NAME + "\" was not found.");
        return;
    }
    std::string prefix = sdk::utils::CommonUtils::getFieldSafe(params, "prefix").asString();
    sheet_ = CreateWindow<GuidePages>(Value(clip), platform::record({{"createdImmediately", true}}), {}, {}, prefix);
}

void GuideSpinningPages::setAvailablePages(std::vector<std::string> pages) {
    if (sheet_) sheet_->setAvailablePages(std::move(pages));
}

void GuideSpinningPages::onSpinValueChange(platform::Event& event) {
    auto* e = event.as<sdk::events::EventTrans>();
    if (!e || e->data().isNone() || !sheet_) return;
    const int n = e->data().asInt(-1);
    // The round trip through text lets only a plainly written whole number pass: "abc" or "2.5"
    // never equals the text of an integer and stops here.
    if (std::to_string(n) != e->data().asString()) return;
    sheet_->openPage(n);
    if (auto* spin = spinAttached()) {
        // The numbers travel as texts, left page first: value 3 gives "7" and "8".
        Value numbers = Value::newList();
        numbers.list()->push(std::to_string(2 * n + 1));
        numbers.list()->push(std::to_string(2 * n + 2));
        sdk::events::EventTrans update(puzzleAdventure::minigames::book::SpinPages::UPDATE_SPIN_BUTTONS_TEXT, numbers);
        spin->dispatchEvent(update);
    }
}

void GuideSpinningPages::Destroy() {
    if (destroyed()) return;
    if (sheet_) sheet_->Destroy(false);
    sheet_.reset();
    WindowSpinningBase::Destroy();
}

}  // namespace basegame::script::ui::strategyGuide
