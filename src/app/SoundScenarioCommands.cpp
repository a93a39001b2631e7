/*
 * Lets scripts assert which sounds the sound manager holds, and print them. Each command has two
 * stages: the registered function checks the arguments and fills a Filter, and the action it
 * returns takes a fresh snapshot from heldSounds when it runs. Bad arguments throw
 * invalid_argument in the first stage; an unmet expectation throws runtime_error in the second,
 * with the held sounds listed in the message.
 */
#include "app/SoundScenarioCommands.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scenario/ScenarioRunner.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

namespace app {

using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;
using sdk::managers::SoundMgr;

namespace {

// One held sound as the commands see it.
struct Held {
    std::string name, type;  // type: the id, "-" for none, "?" for a type no longer registered
    double position, fade, volume;
    bool paused;

    // The fade factor scales the type's volume: a fade of 0.5 on a volume of 0.8 gives a level of
    // 0.4.
    double level() const { return fade * volume; }
};

// Copies what the commands need into plain values, so matching and printing do not touch the
// manager's records again. A sound with no type gets volume 1, which makes its level equal to its
// fade.
std::vector<Held> heldSounds() {
    auto& mgr = SoundMgr::GetInstance();
    std::vector<Held> out;
    for (const auto& rec : mgr.heldSounds()) {
        const auto& type = rec->soundType();
        platform::Value id = mgr.GetSoundTypeId(type.get());
        out.push_back({rec->soundName(),
                       !type         ? "-"
                       : id.isNone() ? "?"
                                     : id.asString(),
                       rec->position(), rec->volumeFactor(), type ? type->soundTransform().volume : 1.0,
                       mgr.IsSoundPaused(rec)});
    }
    return out;
}

std::string number(double v) {
    std::ostringstream s;
    // Three significant digits, not three decimals: 0.12345 prints as 0.123 and 12.345 as 12.3.
    s.precision(3);
    s << v;
    return s.str();
}

std::string describe(const Held& h) {
    // The position is rounded for display only. A sound at 999.6 prints as 1000, while the filter
    // compares the unrounded value.
    return h.name + " type=" + h.type + " position=" + std::to_string(std::lround(h.position)) +
           " fade=" + number(h.fade) + " volume=" + number(h.volume) + " paused=" + (h.paused ? "true" : "false");
}

std::string heldList() {
    std::string s;
    for (const Held& h : heldSounds()) s += (s.empty() ? "" : "; ") + describe(h);
    return s.empty() ? "none" : s;
}

double numberArg(const std::string& text, const std::string& what) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The whole text has to be a number, so "12ms" fails at the "m". The finite check is needed
    // because strtod also accepts "inf" and "nan".
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0)
        throw std::invalid_argument(what + " wants a number of 0 or more, got '" + text + "'");
    return v;
}

// "1000" or "1000~50".
struct Near {
    double value, tolerance;
    // The tiny extra margin keeps a value lying right on the edge of the tolerance from failing
    // through floating-point rounding.
    bool holds(double v) const { return std::abs(v - value) <= tolerance + 1e-9; }
};

// With "1000~50" values from 950 to 1050 hold; plain "1000" with a default tolerance of 1 takes
// 999 to 1001. A "~" with nothing after it is an error, because numberArg refuses empty text.
Near nearArg(const std::string& key, const std::string& text, double defaultTolerance) {
    size_t tilde = text.find('~');
    if (tilde == std::string::npos) return {numberArg(text, key), defaultTolerance};
    return {numberArg(text.substr(0, tilde), key), numberArg(text.substr(tilde + 1), key + "'s tolerance")};
}

struct Filter {
    std::string text;  // as written, for the message
    std::optional<std::string> name, type;
    std::optional<Near> position, level;
    bool paused = false;

    // Conditions left unset accept any sound, except paused: it defaults to false, so with
    // checkState on a paused sound matches only if the script asked for it. With checkState off,
    // only name and type count.
    bool matches(const Held& h, bool checkState) const {
        if (name && h.name != *name) return false;
        if (type && h.type != *type) return false;
        if (!checkState) return true;
        if (position && !position->holds(h.position)) return false;
        if (level && !level->holds(h.level())) return false;
        return h.paused == paused;
    }
};

// KEY=VALUE arguments from `first` on; `allowed` names the keys the command takes.
void parseKeys(const ScenarioLine& l, size_t first, const std::vector<std::string>& allowed, Filter& f) {
    std::string keys;
    for (const auto& k : allowed) keys += (keys.empty() ? "" : ", ") + k;
    // Only the first "=" splits an argument, so "type=a=b" means the type "a=b". If a key is
    // repeated the last value applies, though the message text shows both.
    for (size_t i = first; i < l.args.size(); ++i) {
        const std::string& a = l.args[i];
        size_t eq = a.find('=');
        std::string key = eq == std::string::npos ? a : a.substr(0, eq);
        bool known = false;
        for (const auto& k : allowed) known = known || k == key;
        if (eq == std::string::npos || !known)
            throw std::invalid_argument("'" + a + "' is not one of " + keys + "=VALUE");
        std::string value = a.substr(eq + 1);
        if (key == "type") {
            if (value.empty()) throw std::invalid_argument("type wants an id ('-' for none)");
            f.type = value;
        } else if (key == "position") {
            f.position = nearArg(key, value, 1);
        } else if (key == "level") {
            f.level = nearArg(key, value, 0.001);
        } else if (key == "paused") {
            if (value != "true" && value != "false")
                throw std::invalid_argument("paused wants true or false, got '" + value + "'");
            f.paused = value == "true";
        }
        f.text += " " + a;
    }
}

}  // namespace

void addSoundScenarioCommands(ScenarioRunner& runner) {
    runner.addCommand("expect-sound", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.empty() || l.args[0].empty() || l.args[0].find('=') != std::string::npos)
            throw std::invalid_argument(
                "usage: expect-sound NAME [type=ID] [position=MS[~TOL]] [level=L[~TOL]] [paused=true|false]");
        Filter f;
        f.name = l.args[0];
        parseKeys(l, 1, {"type", "position", "level", "paused"}, f);
        return [f](ScenarioRunner&) {
            // One match is enough, so other sounds held under the same name but in another state
            // do no harm.
            for (const Held& h : heldSounds())
                if (f.matches(h, true)) return;
            // Unless the script said which, the sound was expected to play.
            std::string state = f.text.find(" paused=") == std::string::npos ? " playing" : "";
            throw std::runtime_error("no held sound \"" + *f.name + "\"" + f.text + state + "; held: " + heldList());
        };
    });
    runner.addCommand("expect-no-sound", [](const ScenarioLine& l) -> ScenarioAction {
        Filter f;
        size_t first = 0;
        // A first argument without "=" is the name; otherwise parsing starts at index 0 and the
        // type alone has to select the sounds.
        if (!l.args.empty() && l.args[0].find('=') == std::string::npos) {
            f.name = l.args[0];
            first = 1;
        }
        parseKeys(l, first, {"type"}, f);
        if (!f.name && !f.type) throw std::invalid_argument("usage: expect-no-sound [NAME] [type=ID]");
        return [f](ScenarioRunner&) {
            for (const Held& h : heldSounds()) {
                // State is left out of the test, so a paused sound counts as held and fails the
                // expectation.
                if (!f.matches(h, false)) continue;
                // With no name the text begins with the space parseKeys put before the argument,
                // so " type=x" is cut to "type=x". It cannot be empty here, since the check above
                // requires a name or a type.
                std::string what = f.name ? "\"" + *f.name + "\"" + f.text : f.text.substr(1);
                throw std::runtime_error("a sound " + what + " is held; held: " + heldList());
            }
        };
    });
    runner.addCommand("sounds", [](const ScenarioLine& l) -> ScenarioAction {
        if (!l.args.empty()) throw std::invalid_argument("usage: sounds");
        return [](ScenarioRunner& r) {
            // One snapshot serves both the empty test and the listing, so the two agree.
            auto held = heldSounds();
            if (held.empty()) r.output() << "no held sounds\n";
            for (const Held& h : held) r.output() << "sound " << describe(h) << "\n";
        };
    });
}

}  // namespace app
