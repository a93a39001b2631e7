/*
 * Drives the running game with a given number of random player events. For each event it looks up
 * afresh what can be tapped or dragged, lets the RandomPlayer pick, logs the choice and performs
 * it. The loop ends at the count or once the runtime is quitting, and a summary is logged in both
 * cases. The player's seed comes from the run's seed and the line number, and the summary names
 * both.
 */
#include "app/RandomPlayScenarioCommands.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "basegame/script/Game.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/input/KeyCodes.h"
#include "platform/scenario/RandomPlay.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/time/Random.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"

namespace app {

using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;

namespace {

// What the player sees and touches: the running game with its panel, and the dialogs.
const char* const kLayers[] = {"root.game", "root.dialogs"};
// The panel's bar, where drags start (the carried items, or a hidden-object scene's objects).
const char* const kBarName = "inventory";
constexpr long kMaxEvents = 1000000;

// Depth first, the node itself before its children, so the first match in child order wins; null
// when nothing bears the name.
const platform::DisplayObject* findNamed(const platform::DisplayObject& node, const std::string& name) {
    if (node.name() == name) return &node;
    if (!node.isContainer()) return nullptr;
    for (const auto& child : static_cast<const platform::DisplayObjectContainer&>(node).children())
        if (const platform::DisplayObject* found = findNamed(*child, name)) return found;
    return nullptr;
}

// Where a drag may start: the bar, or the whole panel content when it has no bar. Empty without a
// game, a panel or its content. The pointers are borrowed from the display tree, which an event
// can change, so they are fetched again for each event.
std::vector<const platform::DisplayObject*> dragLayers() {
    basegame::script::Game* game = basegame::script::Game::current();
    auto* panel = game ? game->getGamePanel() : nullptr;
    if (!panel || !panel->content()) return {};
    const platform::DisplayObject* bar = findNamed(*panel->content(), kBarName);
    return {bar ? bar : panel->content().get()};
}

void play(ScenarioRunner& r, long count, int line) {
    // Each line its own draws from the run's seed, whatever the game takes from the shared source.
    std::uint64_t seed = platform::Random::seedValue() * 1000003u + std::uint64_t(line);
    platform::Runtime& runtime = r.runtime();
    platform::Stage& stage = runtime.stage();
    platform::RandomPlayer player(seed, {},
                                  {platform::KeyCodes::ESCAPE, platform::KeyCodes::ESCAPE, platform::KeyCodes::ENTER});
    double start = runtime.clock().nowMs();
    long done = 0;
    for (; done < count && !runtime.quitting(); ++done) {
        std::vector<const platform::DisplayObject*> layers;
        for (const char* path : kLayers)
            if (auto node = stage.findByPath(path)) layers.push_back(node.get());
        auto taps = platform::tapTargets(stage, runtime.input(), layers);
        std::vector<platform::TapTarget> sources;
        auto bar = dragLayers();
        if (!bar.empty()) sources = platform::tapTargets(stage, runtime.input(), bar);
        platform::RandomPlayEvent event = player.next(taps, sources, stage.stageWidth(), stage.stageHeight());
        // Logged before it is performed, so lines the event itself causes come after its own.
        platform::LogSink::write("Random play " + std::to_string(done + 1) + ": " + event.describe());
        platform::RandomPlayer::perform(r, event);
    }
    std::string summary = "Random play: " + player.summary() + ", " +
                          std::to_string(std::lround((runtime.clock().nowMs() - start) / 1000)) + " s of play (seed " +
                          std::to_string(platform::Random::seedValue()) + ", line " + std::to_string(line) + ")";
    if (runtime.quitting()) {
        // The loop adds to done before it tests quitting again, so the event that ended the game
        // is counted: quitting during the eighth gives 8.
        summary += "; the game ended after event " + std::to_string(done);
        // The game's own end (its exit code) ends the script.
        r.finish();
    }
    platform::LogSink::write(summary);
}

}  // namespace

void addRandomPlayScenarioCommands(ScenarioRunner& runner) {
    runner.addCommand("random-play", [](const ScenarioLine& l) -> ScenarioAction {
        const char* usage = "usage: random-play COUNT";
        if (l.args.size() != 1) throw std::invalid_argument(usage);
        size_t used = 0;
        long count = 0;
        try {
            count = std::stol(l.args[0], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stol stops at the first character it can't use, so "12x" gives used 2 against a size of
        // 3 and is refused. Empty text leaves count at 0 and fails the range test before its first
        // character is read.
        if (used != l.args[0].size() || count < 1 || count > kMaxEvents || l.args[0][0] == '+')
            throw std::invalid_argument("COUNT must be a whole number from 1 to " + std::to_string(kMaxEvents));
        int line = l.number;
        return [count, line](ScenarioRunner& r) { play(r, count, line); };
    });
}

}  // namespace app
