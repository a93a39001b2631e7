#pragma once
// The screens whose asset package is loaded only when they open. Each id names the
// configuration's `resources` section that lists the package, the package itself (loaded
// and unloaded under that name), and the child of its content that is the screen's clip.

namespace basegame::script::ui::dialogs {

struct DialogID {
    static constexpr const char* START_SCREEN = "StartScreen";
    static constexpr const char* STRATEGY_GUIDE = "StrategyGuideDlg";
    static constexpr const char* CONCEPTS = "ConceptsDlg";
};

}  // namespace basegame::script::ui::dialogs
