/*
 * Lets a scenario script set the desktop native library's answers and check the native calls and
 * analytics events the program has made. Each command checks its words first, throwing
 * invalid_argument on a bad line, and returns an action that does the work when the runner runs
 * it. The two expect commands share one Cursors object but move separate fields, so calls and
 * events are read as two independent streams, each going forward. A failed expectation leaves its
 * cursor where it was.
 */
#include "app/NativeScenarioCommands.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/core/FileRead.h"
#include "platform/native/AnalyticsLog.h"
#include "platform/native/Capabilities.h"
#include "platform/native/DesktopNativeLibrary.h"
#include "platform/scenario/ScenarioRunner.h"

namespace app {

using platform::AnalyticsEvent;
using platform::DesktopNativeLibrary;
using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;

namespace {

// Where the previous expectations stopped: absolute call numbers and analytics line numbers of this run.
struct Cursors {
    // Counted from the run's first call, not from the front of the list the library still holds,
    // so it stays right when old calls drop out of that list.
    std::size_t call = 0;
    std::size_t event = 0;
};

bool flagArg(const ScenarioLine& l) {
    if (l.args.size() != 2 || (l.args[1] != "true" && l.args[1] != "false"))
        throw std::invalid_argument("usage: native-set " + (l.args.empty() ? std::string("KEY") : l.args[0]) +
                                    " true|false");
    return l.args[1] == "true";
}

struct ExpectedEvent {
    std::string id;
    std::optional<std::string> param;  // none: any parameter
    std::string text() const { return param ? id + "=" + *param : id; }
};

// Joins at most limit items for an error message, starting at index from. With 15 items, from 1
// and limit 12, it shows items 1 to 12 and, as 15 is more than 13, adds the dots. A from at or
// past the end gives "(none)".
std::string listed(const std::vector<std::string>& items, std::size_t from, std::size_t limit = 12) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = from; i < items.size() && shown < limit; ++i, ++shown)
        out += (out.empty() ? "" : ", ") + items[i];
    if (items.size() > from + limit) out += ", ...";
    return out.empty() ? "(none)" : out;
}

// This run's analytics events, as written in the log file.
std::vector<AnalyticsEvent> readAnalytics(const DesktopNativeLibrary& library) {
    const std::string& path = library.analyticsLogPath();
    if (path.empty()) throw std::runtime_error("the native library has no user data folder, so no analytics log");
    std::vector<AnalyticsEvent> events;
    std::string why;
    auto text = platform::readFileText(path, &why);
    if (!text) {
        // A log that can't be read is no error while the library has noted no events; once it has,
        // the failure is reported.
        if (library.analyticsEvents().empty()) return events;
        throw std::runtime_error("cannot read the analytics log " + path + ": " + why);
    }
    // Text before the start offset belongs to earlier runs. If the file is now shorter than that
    // offset, reading begins at 0.
    std::size_t pos = library.analyticsLogStart() <= text->size() ? library.analyticsLogStart() : 0;
    int lineNumber = 0;
    while (pos < text->size()) {
        std::size_t end = text->find('\n', pos);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        auto event = platform::parseAnalyticsLine(line);
        if (!event)
            throw std::runtime_error("analytics log " + path + ": line " + std::to_string(lineNumber) +
                                     " of this run is not an event: " + line);
        events.push_back(std::move(*event));
    }
    return events;
}

}  // namespace

void addNativeScenarioCommands(ScenarioRunner& runner, DesktopNativeLibrary& library) {
    // Held by shared_ptr because both expect commands capture it and go on using it after this
    // function has returned.
    auto cursors = std::make_shared<Cursors>();
    DesktopNativeLibrary* lib = &library;

    runner.addCommand("native-set", [lib](const ScenarioLine& l) -> ScenarioAction {
        const std::string usage =
            "usage: native-set manufacturer TEXT | video-planes N | network|rating|newsletter-sent|forum|low-effects "
            "true|false";
        if (l.args.empty()) throw std::invalid_argument(usage);
        const std::string& key = l.args[0];
        if (key == "manufacturer") {
            if (l.args.size() != 2) throw std::invalid_argument("usage: native-set manufacturer TEXT (quote blanks)");
            std::string text = l.args[1];
            return [text](ScenarioRunner&) { platform::Capabilities::setManufacturer(text); };
        }
        if (key == "low-effects") {
            if (l.args.size() != 2 || (l.args[1] != "true" && l.args[1] != "false"))
                throw std::invalid_argument("usage: native-set low-effects true|false");
            const bool low = l.args[1] == "true";
            return [low](ScenarioRunner&) { platform::Capabilities::setLowEffects(low); };
        }
        if (key == "video-planes") {
            // One character from 0 to 4 is required, so "10" and "-1" fail on length, and the
            // digit converts by subtraction: '3' - '0' is 3.
            if (l.args.size() != 2 || l.args[1].size() != 1 || l.args[1][0] < '0' || l.args[1][0] > '4')
                throw std::invalid_argument("usage: native-set video-planes N (0 to 4)");
            const int count = l.args[1][0] - '0';
            return [count](ScenarioRunner& r) { r.runtime().videoPlanes().setCount(count); };
        }
        // The remaining keys differ just in which bool setter they call. An unknown key throws
        // before the action is built, so the pointer is set by the time it is used.
        void (DesktopNativeLibrary::*setter)(bool) = nullptr;
        if (key == "network") setter = &DesktopNativeLibrary::setNetworkReachable;
        else if (key == "rating") setter = &DesktopNativeLibrary::setRateAllowed;
        else if (key == "newsletter-sent") setter = &DesktopNativeLibrary::setNewsletterSent;
        else if (key == "forum") setter = &DesktopNativeLibrary::setForumAllowed;
        else throw std::invalid_argument("unknown answer '" + key + "'; " + usage);
        bool on = flagArg(l);
        return [lib, setter, on](ScenarioRunner&) { (lib->*setter)(on); };
    });

    runner.addCommand("expect-native-calls", [lib, cursors](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.empty()) throw std::invalid_argument("usage: expect-native-calls NAME...");
        std::vector<std::string> names = l.args;
        return [lib, cursors, names](ScenarioRunner&) {
            const auto& calls = lib->calls();
            // The list may hold just the latest calls, so this is the absolute number of its first
            // entry. With 120 calls made and 100 held, oldest is 20: a cursor of 35 starts at
            // index 15, and a cursor of 5 starts at 0 because those calls are gone.
            std::size_t oldest = lib->callCount() - calls.size();
            std::size_t i = cursors->call > oldest ? cursors->call - oldest : 0;
            std::vector<std::string> made;
            for (const auto& c : calls) made.push_back(c.name);
            std::size_t from = i;
            // Other calls may lie between the names; just the order counts. Stepping past each
            // match makes a name given twice need two calls.
            for (const std::string& name : names) {
                while (i < calls.size() && calls[i].name != name) ++i;
                if (i == calls.size())
                    throw std::runtime_error("no native call " + name +
                                             " in order; calls since the last match: " + listed(made, from));
                ++i;
            }
            // Reached once the last name has matched, and stored as an absolute number again:
            // index 18 with oldest 20 gives 38.
            cursors->call = oldest + i;
        };
    });

    runner.addCommand("expect-analytics", [lib, cursors](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.empty()) throw std::invalid_argument("usage: expect-analytics ID[=PARAM]...");
        std::vector<ExpectedEvent> expected;
        for (const std::string& a : l.args) {
            // Splits at the first equals sign: "a=b=c" is id "a" with parameter "b=c". "a=" asks
            // for an empty parameter, which is stricter than plain "a".
            std::size_t eq = a.find('=');
            if (eq == 0) throw std::invalid_argument("event '" + a + "' has no identifier");
            if (eq == std::string::npos) expected.push_back({a, std::nullopt});
            else expected.push_back({a.substr(0, eq), a.substr(eq + 1)});
        }
        return [lib, cursors, expected](ScenarioRunner&) {
            std::vector<AnalyticsEvent> events = readAnalytics(*lib);
            std::vector<std::string> written;
            for (const auto& e : events) written.push_back(e.param ? e.id + "=" + *e.param : e.id);
            std::size_t i = cursors->event, from = i;
            for (const ExpectedEvent& want : expected) {
                while (i < events.size() && (events[i].id != want.id || (want.param && events[i].param != want.param)))
                    ++i;
                if (i >= events.size())
                    throw std::runtime_error("no analytics event " + want.text() +
                                             " in order; events since the last match: " + listed(written, from));
                ++i;
            }
            cursors->event = i;
        };
    });
}

}  // namespace app
