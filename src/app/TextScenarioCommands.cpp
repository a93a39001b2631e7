/*
 * Registers the expect-texts-fit command, which walks the display tree from the stage and fails
 * with a list of the texts that are cut or left in English. When the step runs, it asks for the
 * language prefix; for a non-empty one it loads the English and the language's string tables and
 * pairs them by element path into Words. Walk then descends through the visible nodes, hands text
 * fields to field(), and gathers faults instead of stopping at the first. An empty prefix skips
 * the word check, while the checks against box and window still run.
 */
#include "app/TextScenarioCommands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/app/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/text/TextField.h"

namespace app {

using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;

namespace {

constexpr const char* TABLES[] = {"stringsSE.xml", "stringsBW.xml"};
// Half a pixel of rounding either way.
constexpr double SLACK = 0.5;
constexpr int MAX_DEPTH = 64;
constexpr size_t MAX_REPORTED = 40;

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Case does not count: the art writes captions in capitals that the tables write in words.
std::string folded(const std::string& s) {
    std::string out = trimmed(s);
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

/// Every text of a table under its element path ("stringsCommon/MapText/mapBtn").
void collect(pugi::xml_node node, const std::string& path, std::map<std::string, std::string>& out, int depth) {
    if (depth > MAX_DEPTH) return;
    // An element is a text entry when it has no element children. The path is the key, so when
    // siblings share a name, or both tables hold the same path, the text read last replaces the
    // earlier one.
    bool onlyText = true;
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element) onlyText = false;
    if (onlyText) {
        const std::string text = trimmed(node.text().get());
        // Texts with markup or escapes are shown changed; they cannot be told by their words.
        if (!text.empty() && text.find_first_of("%<&") == std::string::npos) out[path] = text;
        return;
    }
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element) collect(c, path + "/" + c.name(), out, depth + 1);
}

// Merges the tables of a folder into one map. The folder must end with a slash, since the file
// name is simply appended. A file that cannot be loaded is passed over, so an empty result means
// that no usable text was found, which untranslated() turns into an error.
std::map<std::string, std::string> tables(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const char* name : TABLES) {
        pugi::xml_document doc;
        if (!doc.load_file((folder + name).c_str())) continue;
        for (pugi::xml_node root : doc.children())
            if (root.type() == pugi::node_element) collect(root, root.name(), out, 0);
    }
    return out;
}

struct Words {
    /// English texts (folded) that the language words otherwise, with the language's words.
    std::map<std::string, std::string> english;
    /// Every text of the language's tables (folded): a French word that is English too is fine.
    std::set<std::string> own;
};

Words untranslated(const std::string& dataDir, const std::string& prefix) {
    const std::string strings = dataDir + "/basegame/xml/strings/";
    const auto base = tables(strings);
    if (base.empty()) throw std::runtime_error("no English string tables under " + strings);
    const auto language = tables(strings + prefix);
    if (language.empty()) throw std::runtime_error("no string tables under " + strings + prefix);
    Words words;
    for (const auto& [path, text] : language) words.own.insert(folded(text));
    // Only paths present in both languages with differing folded texts count. With "Back" against
    // "Retour" at one path, english gets BACK with "Retour"; with "Menu" in both, nothing is
    // added. emplace keeps the first pair, in path order, for an English text found at several
    // paths.
    for (const auto& [path, text] : base) {
        auto it = language.find(path);
        if (it != language.end() && folded(it->second) != folded(text)) words.english.emplace(folded(text), it->second);
    }
    return words;
}

struct Walk {
    const platform::Stage& stage;
    const Words* words;
    std::vector<std::string> faults;

    void field(const platform::TextField& f, const std::string& path, bool inRoom) {
        const std::string text = trimmed(f.text());
        if (text.empty()) return;
        // Only the first layout fault is named, in the order sides, bottom, window edge; a
        // language fault can follow it after "; ". A box 200 px wide allows 196.5 px, so a line of
        // 197 px is reported as "197 px in 196".
        std::ostringstream fault;
        const double width = f.textWidth(), height = f.textHeight();
        // A line stays between the box's gutters of 2 px a side; the lines start below the top
        // gutter, and the box's bottom edge clips them.
        if (width > f.boxWidth() - 4 + SLACK)
            fault << "cut at its sides (" << std::lround(width) << " px in " << std::lround(f.boxWidth() - 4) << ")";
        else if (height > f.boxHeight() - 2 + SLACK)
            fault << "cut below (" << std::lround(height) << " px in " << std::lround(f.boxHeight() - 2) << ")";
        else if (auto edge = offStage(f); !edge.empty()) fault << "cut at the window's " << edge << " edge";
        if (words && !inRoom) {
            const std::string key = folded(text);
            auto it = words->english.find(key);
            if (it != words->english.end() && !words->own.count(key)) {
                if (fault.tellp() > 0) fault << "; ";
                fault << "untranslated (the language's table has \"" << it->second << "\")";
            }
        }
        if (fault.tellp() > 0) faults.push_back(path + " \"" + text + "\": " + fault.str());
    }

    // A text that lies partly outside the window is cut there; one wholly outside is put away.
    std::string offStage(const platform::TextField& f) const {
        const double top = 2, bottom = 2 + f.textHeight();
        // Starting left at the box's width and right at 0 makes a field without lines drop out at
        // the right <= left test.
        double left = f.boxWidth(), right = 0;
        for (int i = 0; i < f.numLines(); ++i) {
            const auto line = f.getLineMetrics(i);
            left = std::min(left, line.x);
            right = std::max(right, line.x + line.width);
        }
        if (right <= left) return {};
        // All four corners are mapped because in a rotated or flipped field any of them can be
        // outermost; the result is the upright box around the text in stage coordinates.
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (platform::Point p : {platform::Point{left, top}, platform::Point{right, top},
                                  platform::Point{left, bottom}, platform::Point{right, bottom}}) {
            const platform::Point g = f.localToGlobal(p);
            minX = std::min(minX, g.x), maxX = std::max(maxX, g.x);
            minY = std::min(minY, g.y), maxY = std::max(maxY, g.y);
        }
        const double w = stage.stageWidth(), h = stage.stageHeight();
        // With a window 800 wide, text from 790 to 805 is cut at the right, while text from 800 to
        // 850 counts as put away and gives no fault.
        if (maxX <= 0 || minX >= w || maxY <= 0 || minY >= h) return {};
        if (minX < -SLACK) return "left";
        if (maxX > w + SLACK) return "right";
        if (minY < -SLACK) return "top";
        if (maxY > h + SLACK) return "bottom";
        return {};
    }

    void node(const platform::DisplayObject& n, const std::string& path, bool inRoom, int depth) {
        if (depth > MAX_DEPTH || !n.visible() || n.alpha() <= 0) return;
        if (auto* f = dynamic_cast<const platform::TextField*>(&n)) return field(*f, path, inRoom);
        if (!n.isContainer()) return;
        const auto& c = static_cast<const platform::DisplayObjectContainer&>(n);
        // The rooms' own pictures carry the whitebox's captions, which no table words.
        const bool room = inRoom || n.name() == "locations";
        // Once true, room stays true for the whole branch. It turns off only the word check, so
        // captions in the rooms must still fit.
        for (int i = 0; i < c.numChildren(); ++i)
            if (auto child = c.getChildAt(i)) node(*child, path + "." + child->name(), room, depth + 1);
    }
};

}  // namespace

void addTextScenarioCommands(ScenarioRunner& runner, std::string dataDir, std::function<std::string()> languagePrefix) {
    runner.addCommand("expect-texts-fit", [dataDir, languagePrefix](const ScenarioLine& l) -> ScenarioAction {
        if (!l.args.empty()) throw std::invalid_argument("usage: expect-texts-fit");
        return [dataDir, languagePrefix](ScenarioRunner& r) {
            const std::string prefix = languagePrefix ? languagePrefix() : std::string();
            std::optional<Words> words;
            if (!prefix.empty()) words = untranslated(dataDir, prefix);
            platform::Stage& stage = r.runtime().stage();
            Walk walk{stage, words ? &*words : nullptr, {}};
            walk.node(stage, "stage", false, 0);
            if (walk.faults.empty()) return;
            std::string message = std::to_string(walk.faults.size()) + " text(s) a player cannot read whole:";
            // The heading gives the full count, while the list ends after MAX_REPORTED entries: 55
            // faults give "55 text(s)" and 40 lines.
            for (size_t i = 0; i < walk.faults.size() && i < MAX_REPORTED; ++i) message += "\n  " + walk.faults[i];
            throw std::runtime_error(message);
        };
    });
}

}  // namespace app
