/*
 * Handles a panel of option buttons of which one is shown as chosen, by frame: the first frame is
 * plain, the second lit. initPartPanel() finds the buttons and attaches the pointer listeners; a
 * click then moves the light and sends the choice on as an event, while loadParametres() moves the
 * light without one. The base class supplies the shared dimming and the cursor changes.
 */
#include "Brimwald/script/minigames/faces/AbstractClass.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "sdk/events/EventTrans.h"

namespace Brimwald::script::minigames::faces {

using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;

// Sets all buttons plain; callers then light the chosen one, so the order can't be swapped.
void AbstractClass::updateLight(const Buttons& list) {
    for (const auto& button : list)
        if (button) button->gotoAndStop(FIRST_FRAME);
}

void AbstractClass::onOver() { CursorController::setCursorByType(CursorType::HAND_TOUCH); }

void AbstractClass::onOut() { CursorController::setCursorByType(CursorType::DEFAULT); }

OptionPanel::OptionPanel(std::string clipName, int options, std::string partName)
    : clipName_(std::move(clipName)), options_(options), partName_(std::move(partName)) {}

void OptionPanel::initPartPanel(platform::DisplayObjectContainer& controlPanel, bool selectFirst) {
    // Lets the panel be set up again without doubled listeners; if the clip is then missing, the
    // panel is left with no buttons.
    clean();
    auto panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(controlPanel.getChildByName(clipName_));
    if (!panel) {
        LogError("The faces' control panel has no \"" + clipName_ + "\"; its part cannot be changed.");
        return;
    }
    for (int k = 0; k < options_; ++k) {
        auto button = std::dynamic_pointer_cast<platform::MovieClip>(panel->getChildByName("btn" + std::to_string(k)));
        if (!button) {
            LogError("The faces' panel \"" + clipName_ + "\" has no button \"btn" + std::to_string(k) + "\".");
            // Stopping at the first gap keeps list position and button number equal: with "btn2"
            // missing, only "btn0" and "btn1" work.
            break;
        }
        button->gotoAndStop(FIRST_FRAME);
        buttons_.push_back(std::move(button));
    }
    if (!buttons_.empty()) buttons_.front()->gotoAndStop(selectFirst ? SECOND_FRAME : FIRST_FRAME);
    using platform::MouseEvent;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        auto& button = *buttons_[i];
        // The handler keeps the position, not the button, and onClick() checks it against the
        // current list.
        listeners_.push_back(button.listen(MouseEvent::CLICK, *this, [this, i](platform::Event&) { onClick(i); }));
        listeners_.push_back(button.listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) { onOver(); }));
        listeners_.push_back(button.listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) { onOut(); }));
    }
}

void OptionPanel::onClick(size_t index) {
    if (index >= buttons_.size()) return;
    updateLight(buttons_);
    buttons_[index]->gotoAndStop(SECOND_FRAME);
    // The event counts from 1, so "btn0" sends 1, whereas loadParametres() counts from 0.
    sdk::events::EventTrans click(CLICK_PART_PANEL, platform::Value(static_cast<double>(index + 1)));
    dispatchEvent(click);
}

// An index outside the list, such as -1, leaves no button lit.
void OptionPanel::loadParametres(int index) {
    updateLight(buttons_);
    if (index >= 0 && static_cast<size_t>(index) < buttons_.size()) buttons_[index]->gotoAndStop(SECOND_FRAME);
}

// The argument is ignored in favour of the panel's own buttons. The class name in the call is
// needed, as without it the method would call itself.
void OptionPanel::updateLight(const Buttons&) { AbstractClass::updateLight(buttons_); }

void OptionPanel::clean() {
    // The listeners go before the buttons they were attached to.
    listeners_.clear();
    buttons_.clear();
}

}  // namespace Brimwald::script::minigames::faces
