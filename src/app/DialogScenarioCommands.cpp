/*
 * Lets a scenario script open the game's confirm boxes and follow them through the log. Each
 * command checks its arguments when its line is turned into an action; the action, run later,
 * makes sure the boxes' package is there, asks GameDialogMgr for the box and passes it to report.
 */
#include "app/DialogScenarioCommands.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "GameContainer.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "platform/core/LogSink.h"
#include "platform/scenario/ScenarioRunner.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/LibraryMgr.h"

namespace app {

using basegame::script::managers::GameDialogMgr;
using basegame::script::ui::dialogs::ConfirmDlg;
using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;
using platform::Value;

namespace {

constexpr const char* PACKAGE = "confirmDlg";

// The symbol lookup makes repeated calls cheap: once a package holding it is loaded, nothing is
// loaded again. The wait has to come before the caller creates its box, which needs the package.
void ensurePackage(ScenarioRunner& runner) {
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    if (libraries.GetDefinitionFromLibrary(GameDialogMgr::CONFIRM_SYMBOL)) return;
    libraries.Load(platform::record({{"name", PACKAGE}, {"url", std::string(PACKAGE) + ".zip"}}));
    runner.wait(20);  // packages arrive a millisecond after they are asked for
}

// An empty Value stands for "no type"; other words pass through unchecked.
Value typeOf(const std::string& type) { return type == "-" ? Value() : Value(type); }

// A null box fails the step. The listener logs the result when the box is removed, long after this
// function has returned, so it captures nothing.
void report(const std::shared_ptr<ConfirmDlg>& box) {
    if (!box) throw std::runtime_error("the box did not open (see the log)");
    platform::LogSink::write("Scenario > confirm box opened: " + box->content()->name());
    box->addEventListener(
        sdk::events::WindowEvent::REMOVE, platform::Handler::fn([](platform::Event& e) {
            auto& removing = static_cast<sdk::events::WindowEvent&>(e);
            platform::LogSink::write("Scenario > confirm box closed with " + removing.data().asString());
        }));
}

}  // namespace

void addDialogScenarioCommands(ScenarioRunner& runner) {
    runner.addCommand("confirm-box", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 2) throw std::invalid_argument("usage: confirm-box TYPE TEXT");
        Value type = typeOf(l.args[0]);
        std::string text = l.args[1];
        // Captures copies, since the action runs after the parsing lambda and its `l` are gone.
        return [type, text](ScenarioRunner& r) {
            ensurePackage(r);
            report(GameDialogMgr::GetInstance().CreateConfirmDlg(text, type, GameContainer::GetInstance()));
        };
    });
    runner.addCommand("confirm-box-key", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 3) throw std::invalid_argument("usage: confirm-box-key TYPE SECTION KEY");
        Value type = typeOf(l.args[0]);
        std::string section = l.args[1], key = l.args[2];
        return [type, section, key](ScenarioRunner& r) {
            ensurePackage(r);
            report(
                GameDialogMgr::GetInstance().CreateConfirmDlgByKey(section, key, type, GameContainer::GetInstance()));
        };
    });
}

}  // namespace app
