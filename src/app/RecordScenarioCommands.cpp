/*
 * Gives scripts two checks on saved records. One copies stores and later compares the copies with
 * what is stored then; the other tallies the transactions queued after each save point, so a
 * script can set a ceiling on them. The copies belong to one runner, while the tally is a single
 * object for the process, filled by callbacks installed on SavePoints and PlayerInteractionMgr. In
 * both, the command that starts the work has to run before the one that expects, which throws
 * otherwise. A further command prints a store's records.
 */
#include "app/RecordScenarioCommands.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/LogSink.h"
#include "platform/scenario/ScenarioRunner.h"
#include "puzzleAdventure/data/SavePoints.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace app {

using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;

namespace {

/// The transactions of the profiles' stores queued after each save point of play (a room change
/// or a save of its own in a room), until the next one. The settings record is the game
/// window's and is left out, and so is what is written between games.
struct WriteTally {
    struct Point {
        // Empty for a point that marks the time between games; such a point still collects
        // transactions, which the final check passes over.
        std::string what;
        int transactions = 0;
        std::string written;  // the stores and types of each transaction, "[settings0 0 1]"
    };
    // Bounds the memory of a long run. Points past it are just counted in dropped, and the final
    // check then fails.
    static constexpr size_t MAX_POINTS = 100000;
    std::vector<Point> points;
    int beforeFirst = 0;
    size_t dropped = 0;
};

WriteTally& tally() {
    static WriteTally t;
    return t;
}

// One write or removal outside "settings" is enough, and a transaction that mixes both kinds
// counts once. "settings0" is a different store and does count.
bool writesProgress(const std::vector<platform::RecordWrite>& writes, const std::vector<std::string>& removed) {
    const auto progress = [](const std::string& store) { return store != "settings"; };
    return std::any_of(writes.begin(), writes.end(), [&](const auto& w) { return progress(w.store); }) ||
           std::any_of(removed.begin(), removed.end(), progress);
}

void startCounting() {
    tally() = {};
    puzzleAdventure::data::SavePoints::listener = [](const std::string& what) {
        WriteTally& t = tally();
        if (t.points.size() < WriteTally::MAX_POINTS) t.points.push_back({what, 0, {}});
        else ++t.dropped;
    };
    sdk::managers::PlayerInteractionMgr::GetInstance().setQueuedObserver(
        [](const std::vector<platform::RecordWrite>& writes, const std::vector<std::string>& removed) {
            if (!writesProgress(writes, removed)) return;
            WriteTally& t = tally();
            if (t.dropped > 0) return;  // past the bound, nothing more is told apart
            if (t.points.empty()) {
                ++t.beforeFirst;
                return;
            }
            // Queued transactions are charged to the latest save point, so three of them before
            // the next point make its count 3.
            WriteTally::Point& point = t.points.back();
            ++point.transactions;
            std::string text;
            // Builds the text shown on failure: writes as store:type, removals with a minus, as in
            // "settings0:0 settings0:1 -settings1". The length limits cut this text, not the count
            // above.
            for (const auto& w : writes) {
                if (text.size() > 200) break;
                text += (text.empty() ? "" : " ") + w.store + ":" + std::to_string(w.type);
            }
            for (const auto& store : removed) text += (text.empty() ? "-" : " -") + store;
            if (point.written.size() < 1000) point.written += "[" + text + "]";
        });
}

// Every record of a store that has a text, by type: what records-keep remembers.
using StoreCopy = std::map<unsigned, std::string>;
constexpr unsigned LAST_KEPT_TYPE = 511;

// Asks for types 0 to 511 one by one. An empty text is treated like a missing record, so a record
// that goes from absent to empty is no difference.
StoreCopy copyOf(const std::string& store) {
    auto& medium = sdk::managers::PlayerInteractionMgr::GetInstance();
    StoreCopy copy;
    for (unsigned type = 0; type <= LAST_KEPT_TYPE; ++type)
        if (std::optional<std::string> text = medium.LoadData(store, type); text && !text->empty())
            copy[type] = std::move(*text);
    return copy;
}

// Shortens texts for messages. The comparison uses the full texts, so two records that differ
// after the first 200 bytes are reported although their shown parts look alike.
std::string cut(const std::string& text) { return text.size() > 200 ? text.substr(0, 200) + "..." : text; }

// "settings0 12 changed from ... to ...; settings0 40 added: ..." (empty when the same).
std::string differences(const std::string& store, const StoreCopy& before, const StoreCopy& now) {
    // Two passes: the kept copy finds what changed or went, the new one finds what was added.
    // Keeping 3=a, 5=b and now holding 3=c, 7=d gives "settings0 3 changed from a to c; settings0
    // 5 gone (was b); settings0 7 added: d".
    std::string out;
    auto add = [&](unsigned type, const std::string& what) {
        out += (out.empty() ? "" : "; ") + store + " " + std::to_string(type) + " " + what;
    };
    for (const auto& [type, text] : before) {
        auto it = now.find(type);
        if (it == now.end()) add(type, "gone (was " + cut(text) + ")");
        else if (it->second != text) add(type, "changed from " + cut(text) + " to " + cut(it->second));
    }
    for (const auto& [type, text] : now)
        if (!before.count(type)) add(type, "added: " + cut(text));
    return out;
}

std::vector<std::string> storesOf(const ScenarioLine& l, const char* usage) {
    if (l.args.empty()) throw std::invalid_argument(usage);
    for (const auto& store : l.args)
        if (store.empty()) throw std::invalid_argument(usage);
    return l.args;
}

}  // namespace

void addRecordScenarioCommands(ScenarioRunner& runner) {
    // One copy a store, shared by the two commands of this runner.
    auto kept = std::make_shared<std::map<std::string, StoreCopy>>();
    runner.addCommand("records-keep", [kept](const ScenarioLine& l) -> ScenarioAction {
        auto stores = storesOf(l, "usage: records-keep STORE...");
        return [kept, stores](ScenarioRunner&) {
            // Keeping a store again replaces its earlier copy. A check leaves the copy alone, so
            // several checks can compare with the same state.
            for (const auto& store : stores) (*kept)[store] = copyOf(store);
        };
    });
    runner.addCommand("expect-records-kept", [kept](const ScenarioLine& l) -> ScenarioAction {
        auto stores = storesOf(l, "usage: expect-records-kept STORE...");
        return [kept, stores](ScenarioRunner&) {
            std::string changes;
            for (const auto& store : stores) {
                auto it = kept->find(store);
                if (it == kept->end()) throw std::runtime_error("no copy of " + store + ": records-keep comes first");
                std::string d = differences(store, it->second, copyOf(store));
                if (!d.empty()) changes += (changes.empty() ? "" : "; ") + d;
            }
            if (!changes.empty()) throw std::runtime_error("the records differ from the kept copy: " + changes);
        };
    });
    runner.addCommand("records-print", [](const ScenarioLine& l) -> ScenarioAction {
        const std::string usage = "usage: records-print STORE [LAST_TYPE]";
        if (l.args.empty() || l.args.size() > 2 || l.args[0].empty()) throw std::invalid_argument(usage);
        unsigned last = 511;
        if (l.args.size() == 2) {
            size_t used = 0;
            unsigned long n = 0;
            try {
                n = std::stoul(l.args[1], &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // stoul accepts "-1" and wraps it to a huge number, which the upper bound then
            // refuses; "12x" fails because used is 2, not 3.
            if (used != l.args[1].size() || n > 100000) throw std::invalid_argument(usage);
            last = static_cast<unsigned>(n);
        }
        std::string store = l.args[0];
        return [store, last](ScenarioRunner& r) {
            auto& medium = sdk::managers::PlayerInteractionMgr::GetInstance();
            for (unsigned type = 0; type <= last; ++type) {
                std::optional<std::string> text = medium.LoadData(store, type);
                if (!text || text->empty()) continue;
                r.output() << "record " << store << " " << type << "\n" << *text << "\n";
            }
        };
    });
    runner.addCommand("count-writes", [](const ScenarioLine& l) -> ScenarioAction {
        if (!l.args.empty()) throw std::invalid_argument("usage: count-writes");
        return [](ScenarioRunner&) { startCounting(); };
    });
    runner.addCommand("expect-writes-per-change", [](const ScenarioLine& l) -> ScenarioAction {
        const std::string usage = "usage: expect-writes-per-change MAX";
        if (l.args.size() != 1) throw std::invalid_argument(usage);
        size_t used = 0;
        // Stays negative when stoi throws, so empty text is refused even though used and the size
        // are then both 0.
        int most = -1;
        try {
            most = std::stoi(l.args[0], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != l.args[0].size() || most < 0) throw std::invalid_argument(usage);
        return [most](ScenarioRunner&) {
            // The installed listener doubles as the sign that count-writes has run.
            if (!puzzleAdventure::data::SavePoints::listener)
                throw std::runtime_error("nothing counted: count-writes comes first");
            const WriteTally& t = tally();
            int rooms = 0, highest = 0;
            std::string over;
            for (const auto& point : t.points) {
                if (point.what.empty()) continue;  // between games: the profiles' own writes
                rooms += point.what.rfind("room ", 0) == 0 ? 1 : 0;
                highest = std::max(highest, point.transactions);
                // The limit itself passes: with MAX 2, a point with 2 transactions is accepted and
                // one with 3 is listed.
                if (point.transactions > most)
                    over += (over.empty() ? "" : "; ") + point.what + ": " + std::to_string(point.transactions) + " " +
                            point.written;
            }
            // Logged before the checks below, so the figures are there even when one of them
            // throws.
            platform::LogSink::write("Scenario > writes: " + std::to_string(t.points.size()) + " changes (" +
                                     std::to_string(rooms) + " room changes), at most " + std::to_string(highest) +
                                     " transactions after one, " + std::to_string(t.beforeFirst) + " before the first");
            // Tested before the limit, since nothing is known about the points that were dropped.
            if (t.dropped > 0)
                throw std::runtime_error("more than " + std::to_string(WriteTally::MAX_POINTS) +
                                         " changes: not all counted");
            if (!over.empty())
                throw std::runtime_error("more than " + std::to_string(most) + " transactions after " + over);
        };
    });
}

}  // namespace app
