/*
 * Offers the difficulty choice as a small table of buttons. The constructor wraps each named clip
 * of the art as a button and stores it with its mode, and clicks and Escape both end in finish.
 * finish closes the window with the mode record and then announces the same answer as text on the
 * dialog, so a listener can use either. closing_ lets just the first answer through, and Destroy
 * takes off the click listeners by the bound flag kept with each button.
 */
#include "basegame/script/ui/dialogs/SelectModeDlgStandIn.h"

#include "GameContainer.h"
#include "basegame/script/ui/dialogs/OptionsDlg.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/CurrentGameStandIn.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace basegame::script::ui::dialogs {

using platform::Handler;
using platform::Value;
using sdk::data::KeyCode;
using sdk::ui::controls::ButtonEvent;
using sdk::ui::controls::ButtonInscribed;

// The stage alignment comes from OptionsDlg's flag as it stands at construction.
SelectModeDlgStandIn::SelectModeDlgStandIn(Content content, Value params)
    : GameDialog(std::move(content), std::move(params), OptionsDlg::GetNeedStageStage()) {
    bool inGame = puzzleAdventure::tools::CurrentGameStandIn::gameRunning;
    GameContainer* gameWindow = GameContainer::GetInstance();
    if (inGame && gameWindow && gameWindow->content()) gameWindow->content()->addChild(this->content());
    const std::pair<const char*, int> names[] = {
        {"btnCasualMode", 0}, {"btnAdvancedMode", 1}, {"btnHardcoreMode", 3}, {"btnCancel", -1}};
    for (const auto& [name, mode] : names) {
        auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(this->content()->getChildByName(name));
        // A clip missing from the art costs its own button alone; the rest are still made and
        // Escape still closes.
        if (!clip) {
            LogError(std::string("Child \"") + name + "\" was not found.");
            continue;
        }
        auto button = CreateWindow<ButtonInscribed>(
            Value(clip),
            platform::record({{"eventSoundsList", puzzleAdventure::tools::Auxx::getDefaultButtonEventSoundList()}}));
        // mode >= 0 comes before the cast, because -1 would turn into a huge unsigned value. With
        // mode 3 running, btnHardcoreMode is the disabled one; Cancel stays on.
        bool current = inGame && mode >= 0 && unsigned(mode) == puzzleAdventure::tools::GameModeMgr::instance().mode();
        if (current) button->setEnabled(false);
        else
            AddWindowEventListener(*button, ButtonEvent::CLICK,
                                   Handler::of(this, &SelectModeDlgStandIn::onButtonClick));
        buttons_.push_back({std::move(button), mode, !current});
    }
    AddInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &SelectModeDlgStandIn::onEscapeKey));
}

void SelectModeDlgStandIn::onButtonClick(platform::Event& event) {
    for (const ModeButton& b : buttons_)
        if (static_cast<const platform::EventDispatcher*>(b.button.get()) == event.currentTarget()) {
            // Return straight after this: closing may lead to Destroy, which clears the vector
            // being walked.
            finish(b.mode);
            return;
        }
}

void SelectModeDlgStandIn::onEscapeKey(platform::KeyboardEvent&) { finish(-1); }

void SelectModeDlgStandIn::finish(int mode) {
    if (closing_ || destroyed()) return;
    closing_ = true;
    // Keeps the object alive for dispatchEvent in case RemoveWindow drops the last outside
    // reference.
    auto keep = weak_from_this().lock();
    // Mode 3 gives the record {mode: 3} here and the text "3" below; -1 gives an empty value in
    // both.
    RemoveWindow(mode < 0 ? Value() : platform::record({{"mode", mode}}));
    sdk::events::EventTrans answer(OptionsDlg::CLOSE_MODE, mode < 0 ? Value() : Value(std::to_string(mode)));
    dispatchEvent(answer);
}

void SelectModeDlgStandIn::Destroy() {
    if (destroyed()) return;
    auto keep = weak_from_this().lock();
    for (ModeButton& b : buttons_) {
        if (b.bound)
            RemoveWindowEventListener(*b.button, ButtonEvent::CLICK,
                                      Handler::of(this, &SelectModeDlgStandIn::onButtonClick));
        b.button->Destroy();
    }
    buttons_.clear();
    RemoveInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &SelectModeDlgStandIn::onEscapeKey));
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
