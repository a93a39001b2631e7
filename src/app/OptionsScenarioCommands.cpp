/*
 * Opens the options dialog or the help screen over the game window from a scenario line, and turns
 * what happens to them into log lines. A dialog command first makes sure the bus is being listened
 * to, then creates the dialog, logs that it opened and hooks its removal. The help document
 * command opens nothing: it parses XML and stores it in DataMgr under the help screen's storage
 * name. The dialogs need the game window to exist when their action runs.
 */
#include "app/OptionsScenarioCommands.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "GameContainer.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/ui/dialogs/HelpScreen.h"
#include "basegame/script/ui/dialogs/OptionsDlg.h"
#include "platform/core/LogSink.h"
#include "platform/scenario/ScenarioRunner.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace app {

using basegame::script::events::GameEvent;
using basegame::script::ui::dialogs::HelpScreen;
using basegame::script::ui::dialogs::OptionsDlg;
using platform::Handler;
using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;
using platform::Value;

namespace {

// The bus events a script checks, heard once for the whole run.
void listenToBus() {
    // One flag for the whole process, as the handlers are not removed here. Without it each dialog
    // command would add another pair, and one event would be logged several times.
    static bool listening = false;
    if (listening) return;
    listening = true;
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    bus.addEventListener(GameEvent::MENU_POPUP_CLOSED, Handler::fn([](platform::Event&) {
                             platform::LogSink::write("Scenario > menu_popup_closed");
                         }));
    bus.addEventListener(GameEvent::GAME_DIFFICULTY_CHANGED, Handler::fn([](platform::Event& e) {
                             // An event of another type still gets its line, with nothing after
                             // the name.
                             auto* changed = e.as<sdk::events::EventTrans>();
                             platform::LogSink::write("Scenario > game_difficult_changed " +
                                                      (changed ? changed->data().asString() : std::string()));
                         }));
}

// The name is copied into the handler, which may run long after the caller has returned.
void reportClosed(platform::EventDispatcher& dialog, const std::string& name) {
    dialog.addEventListener(sdk::events::WindowEvent::REMOVE, Handler::fn([name](platform::Event&) {
                                platform::LogSink::write("Scenario > " + name + " closed");
                            }));
}

// Asked for when an action runs, not when the commands are added, since the window may not exist
// that early. A missing window becomes an error message instead of a null dereference.
GameContainer& gameWindow() {
    GameContainer* window = GameContainer::GetInstance();
    if (!window) throw std::runtime_error("the game window is not open yet");
    return *window;
}

}  // namespace

void addOptionsScenarioCommands(ScenarioRunner& runner) {
    runner.addCommand("options-dialog", [](const ScenarioLine& l) -> ScenarioAction {
        if (!l.args.empty()) throw std::invalid_argument("usage: options-dialog");
        return [](ScenarioRunner&) {
            listenToBus();
            auto dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<OptionsDlg>(
                Value(OptionsDlg::SYMBOL), {}, {}, platform::record({{"name", OptionsDlg::CONTENT_NAME}}),
                gameWindow());
            platform::LogSink::write("Scenario > options opened");
            dlg->addEventListener(OptionsDlg::DESTROY_OPTIONS, Handler::fn([](platform::Event&) {
                                      platform::LogSink::write("Scenario > options closing");
                                  }));
            reportClosed(*dlg, OptionsDlg::CONTENT_NAME);
        };
    });
    runner.addCommand("help-screen", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() > 1) throw std::invalid_argument("usage: help-screen [SET]");
        Value params = Value::newRecord();
        // Without SET the record stays empty, so the key is absent rather than set to an empty
        // text.
        if (!l.args.empty()) params.set(HelpScreen::PAGES_SET_PARAM, l.args[0]);
        return [params](ScenarioRunner&) {
            listenToBus();
            auto dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<HelpScreen>(
                Value(HelpScreen::SYMBOL), params, {}, platform::record({{"name", HelpScreen::CONTENT_NAME}}),
                gameWindow());
            platform::LogSink::write("Scenario > help opened");
            reportClosed(*dlg, HelpScreen::CONTENT_NAME);
        };
    });
    runner.addCommand("help-document", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.rest.empty()) throw std::invalid_argument("usage: help-document XML");
        std::string error;
        // XML with blanks in it can be split into several words, so the whole rest of the line is
        // parsed then; a single word is parsed as the argument itself. Parsing at this point makes
        // a malformed document fail before there is an action to run.
        auto document = sdk::data::Xml::parse(l.args.size() == 1 ? l.args[0] : l.rest, &error);
        if (!document) throw std::invalid_argument("not an XML document: " + error);
        return [document](ScenarioRunner&) {
            sdk::managers::DataMgr::GetInstance().SetData(HelpScreen::HELP_STORAGE_NAME, Value(document));
        };
    });
}

}  // namespace app
