/*
 * Shows one message, turns the art's slot objects into the buttons that the box's type calls for,
 * and closes with the chosen button's name as the result. The constructor lays out the text, hides
 * the slots and then calls createButtons(), which takes a row of the layout table and records what
 * it wired in buttons_, enterResult_ and escapeResult_. Clicks and keys meet in close(), which
 * hands the name to RemoveWindow(). Destroy() reads the same three records to undo the wiring.
 */
#include "basegame/script/ui/dialogs/ConfirmDlg.h"

#include <array>

#include "basegame/script/GameWindow.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/data/KeyCode.h"
#include "sdk/ui/WindowUtils.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/utils/CommonUtils.h"

namespace basegame::script::ui::dialogs {

using platform::Handler;
using platform::Value;
using sdk::data::KeyCode;
using sdk::ui::controls::ButtonEvent;
using sdk::ui::controls::ButtonInscribed;
using sdk::utils::CommonUtils;

namespace {

// One row of the type table. A null slot stays hidden, and a null `enter` or `escape` leaves that
// key unbound: YesNoCancel has no `enter`, so this box ignores Enter for that type.
struct Layout {
    const char* type;
    std::array<const char*, ConfirmDlg::SLOT_COUNT> slots;  // the result of each slot's button, or none
    const char* enter;
    const char* escape;
};

// Compares by text and returns a pointer into a static table, so the result stays valid after the
// call; null means an unknown type.
const Layout* layoutOf(const std::string& type) {
    static const Layout layouts[] = {
        {ConfirmDlg::TYPE_OK, {nullptr, ConfirmDlg::BTN_OK_NAME, nullptr}, ConfirmDlg::BTN_OK_NAME, nullptr},
        {ConfirmDlg::TYPE_CANCEL,
         {nullptr, ConfirmDlg::BTN_CANCEL_NAME, nullptr},
         nullptr,
         ConfirmDlg::BTN_CANCEL_NAME},
        {ConfirmDlg::TYPE_OK_CANCEL,
         {ConfirmDlg::BTN_OK_NAME, nullptr, ConfirmDlg::BTN_CANCEL_NAME},
         ConfirmDlg::BTN_OK_NAME,
         ConfirmDlg::BTN_CANCEL_NAME},
        {ConfirmDlg::TYPE_YES_NO,
         {ConfirmDlg::BTN_YES_NAME, nullptr, ConfirmDlg::BTN_NO_NAME},
         ConfirmDlg::BTN_YES_NAME,
         ConfirmDlg::BTN_NO_NAME},
        {ConfirmDlg::TYPE_YES_NO_CANCEL,
         {ConfirmDlg::BTN_YES_NAME, ConfirmDlg::BTN_NO_NAME, ConfirmDlg::BTN_CANCEL_NAME},
         nullptr,
         ConfirmDlg::BTN_CANCEL_NAME},
    };
    for (const Layout& layout : layouts)
        if (type == layout.type) return &layout;
    return nullptr;
}

}  // namespace

ConfirmDlg::ConfirmDlg(Content content, Value params, GameWindow* window)
    : GameDialog(std::move(content), params, needStageScale) {
    // Above the running game, its blur overlay and its pause screen.
    if (window && window->gameLayer() && window->getGame()) window->gameLayer()->addChild(this->content());

    std::string message = CommonUtils::getFieldSafe(params, "message").asString();
    if (message.empty()) {
        // An owner waits for the result: the box still opens, showing what is known of its text.
        std::string key = CommonUtils::getFieldSafe(params, "messageKey").asString();
        LogError(key.empty()
                     ? std::string("Message string can't be empty.")
                     : "Message string can't be empty - no text for \"" + key + "\"; the key is shown instead.");
        message = key;
    }
    layOutMessage(message);

    dialogType_ = CommonUtils::getFieldSafe(params, "dialogType", TYPE_OK_CANCEL).asString();
    // A missing slot is stored as null, not skipped, so that an index in aBtnClose stays equal to
    // the slot number createButtons() looks up.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        auto slot = this->content()->getChildByName(SLOT_PREFIX + std::to_string(i));
        if (slot) slot->setVisible(false);
        aBtnClose.push_back(slot);
    }
    createButtons();
    this->content()->setName(this->content()->name() + dialogType_);
}

// Centres the text vertically on the marker TEXT_PLACE. With a marker at y 100 and 200 high, a
// text 60 high goes to 100 + (200 - 60) / 2 = 170; a text taller than the marker sticks out
// equally above and below. Without a marker the field keeps its place in the art.
void ConfirmDlg::layOutMessage(const std::string& message) {
    auto field = std::dynamic_pointer_cast<platform::TextField>(content()->getChildByName(MESSAGE_FIELD));
    if (!field) {
        LogError(std::string("The box has no text field \"") + MESSAGE_FIELD + "\"; its message is not shown.");
        return;
    }
    field->setMultiline(true);
    field->setWordWrap(true);
    sdk::ui::WindowUtils::setText(*field, message);
    auto place = content()->getChildByName(TEXT_PLACE);
    if (!place) return;
    place->setVisible(false);
    // Auto-size makes the field's height follow the wrapped text, so it has to be set before
    // height() is read below.
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    platform::Rectangle area = place->getBounds(place->parent());
    field->setY(area.y + (area.height - field->height()) / 2);
}

void ConfirmDlg::createButtons() {
    const Layout* layout = layoutOf(dialogType_);
    if (!layout) {
        LogError("Unknown box type \"" + dialogType_ + "\": no button is shown.");
        return;
    }
    for (int i = 0; i < SLOT_COUNT; ++i) {
        if (!layout->slots[size_t(i)]) continue;
        const auto& slot = aBtnClose[size_t(i)];
        if (!slot) {
            LogError(SLOT_PREFIX + std::to_string(i) + " is missing from the box; its button is not shown.");
            continue;
        }
        std::shared_ptr<ButtonInscribed> button;
        // A slot object that can't serve as a button is logged and stays hidden; the loop goes on
        // with the other slots.
        try {
            button = CreateWindow<ButtonInscribed>(
                Value(slot), platform::record({{"eventSoundsList",
                                                puzzleAdventure::tools::Auxx::getDefaultButtonEventSoundList()}}));
        } catch (const sdk::core::ArgumentError& e) {
            LogError(SLOT_PREFIX + std::to_string(i) + " can't be a button: " + e.what());
            continue;
        }
        slot->setVisible(true);
        AddWindowEventListener(*button, ButtonEvent::CLICK, Handler::of(this, &ConfirmDlg::onButtonClicked));
        // The listener is added before this line because `button` is moved away here.
        buttons_.push_back({i, std::move(button), layout->slots[size_t(i)]});
    }
    // The keys are bound whatever became of the buttons, so a box with incomplete art can still be
    // closed by a key of its type. The stored name also tells Destroy() that the listener was
    // added.
    if (layout->enter) {
        enterResult_ = layout->enter;
        AddInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &ConfirmDlg::onEnterKey));
    }
    if (layout->escape) {
        escapeResult_ = layout->escape;
        AddInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &ConfirmDlg::onEscapeKey));
    }
}

ButtonInscribed* ConfirmDlg::button(int slot) const {
    for (const Binding& b : buttons_)
        if (b.slot == slot) return b.button.get();
    return nullptr;
}

// Finds the button by address, with both sides compared as EventDispatcher pointers. The loop must
// end after close(), because Destroy() empties buttons_.
void ConfirmDlg::onButtonClicked(platform::Event& event) {
    for (const Binding& b : buttons_)
        if (static_cast<const platform::EventDispatcher*>(b.button.get()) == event.currentTarget()) {
            close(b.result);
            return;
        }
}

void ConfirmDlg::onEnterKey(platform::KeyboardEvent&) { close(enterResult_); }

void ConfirmDlg::onEscapeKey(platform::KeyboardEvent&) { close(escapeResult_); }

void ConfirmDlg::close(const std::string& result) {
    // The stack may enable a closing box again when a dialog above it goes.
    if (destroyed() || state() == STATE_HIDE) return;
    // The name travels as the data of the removal; ExtrasDlg compares it with BTN_YES_NAME to read
    // the answer.
    RemoveWindow(Value(result));
}

void ConfirmDlg::Destroy() {
    if (destroyed()) return;
    // Holds a reference so that releasing listeners and buttons can't free the box before the base
    // teardown has run.
    auto keep = weak_from_this().lock();
    for (Binding& b : buttons_) {
        RemoveWindowEventListener(*b.button, ButtonEvent::CLICK, Handler::of(this, &ConfirmDlg::onButtonClicked));
        b.button->Destroy();
    }
    buttons_.clear();
    // An empty result means that createButtons() did not bind the key, so there is nothing to
    // remove.
    if (!enterResult_.empty()) RemoveInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &ConfirmDlg::onEnterKey));
    if (!escapeResult_.empty())
        RemoveInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &ConfirmDlg::onEscapeKey));
    aBtnClose.clear();
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
