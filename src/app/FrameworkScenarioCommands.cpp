/*
 * Gives scenario scripts commands that drive the framework: loading documents, calling the
 * application root, and writing and checking save records. Each command works in two stages: the
 * outer lambda checks the line and throws std::invalid_argument for bad usage, then returns an
 * action holding copies of what it parsed. The action looks up the managers or the root when it
 * runs, and a std::runtime_error from it reports a step that failed.
 */
#include "app/FrameworkScenarioCommands.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Container.h"
#include "platform/core/LogSink.h"
#include "platform/scenario/ScenarioRunner.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/utils/FilePathUtils.h"

namespace app {

using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;
using platform::Value;
using sdk::managers::LogMgr;
using sdk::managers::SaveMgr;

namespace {

constexpr const char* TAG = "app::Scenario";

// Splits each argument from index `from` on at its first "=", so "a=b=c" gives key "a" with text
// "b=c". "a=" is a valid empty text, while "=b" has no key and throws. With no arguments left the
// list is empty.
std::vector<std::pair<std::string, std::string>> entries(const ScenarioLine& l, size_t from) {
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = from; i < l.args.size(); ++i) {
        size_t eq = l.args[i].find('=');
        if (eq == std::string::npos || eq == 0)
            throw std::invalid_argument("entry '" + l.args[i] + "' is not KEY=TEXT");
        out.emplace_back(l.args[i].substr(0, eq), l.args[i].substr(eq + 1));
    }
    return out;
}

// stoul alone would accept signs, leading blanks and trailing text, so the digits are checked
// first. Nine digits at most keep the value at 999999999 or below, which fits a 32-bit unsigned.
unsigned recordType(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        throw std::invalid_argument("TYPE must be a whole number, got '" + text + "'");
    return static_cast<unsigned>(std::stoul(text));
}

// A record entry as the scenario compares it: flags read as "true" and "false".
std::string asText(const Value& v) {
    // The bracketed answers are ordinary strings to expect-record, so KEY=(absent) matches an
    // entry that reads as none. Numbers are not converted: they come out as "(not a text)".
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isString()) return v.stringRef();
    if (v.isNone()) return "(absent)";
    return "(not a text)";
}

// One line of a document for the log: line breaks become blanks.
std::string oneLine(std::string text) {
    // Replaces character by character, so a "\r\n" pair becomes two blanks and the length stays
    // the same for the cut below.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > 200) text = text.substr(0, 200) + "...";
    return text;
}

}  // namespace

void addFrameworkScenarioCommands(ScenarioRunner& runner) {
    runner.addCommand("load-documents", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.empty()) throw std::invalid_argument("usage: load-documents URL...");
        std::vector<std::string> urls = l.args;
        return [urls](ScenarioRunner&) {
            // Builds the list XmlMgr takes, one <xml name="..." url="..."/> per URL under <xmls>,
            // with the file name as the document's name.
            auto doc = sdk::data::Xml::parse("<xmls/>");
            pugi::xml_node list = doc->node();
            for (const std::string& url : urls) {
                pugi::xml_node entry = list.append_child("xml");
                entry.append_attribute("name").set_value(sdk::utils::FilePathUtils::getFileName(url).c_str());
                entry.append_attribute("url").set_value(url.c_str());
            }
            // Neither callback captures anything, so they don't depend on this action still
            // running. The outcome goes to the log and does not fail the step, even when errors
            // are reported.
            sdk::managers::XmlMgr::GetInstance().Load(
                Value(doc),
                [](platform::Event&, const std::string& name, const Value& text) {
                    LogMgr::GetInstance().Log("Document \"" + name + "\" loaded: " + oneLine(asText(text)), TAG);
                },
                [](bool errorOccured) {
                    LogMgr::GetInstance().Log(
                        std::string("Documents loaded, errors: ") + (errorOccured ? "true" : "false"), TAG);
                });
        };
    });
    runner.addCommand("report-game-event", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.empty() || l.args.size() > 2) throw std::invalid_argument("usage: report-game-event ID [PARAM]");
        std::string id = l.args[0];
        // Stays unset when PARAM is left out, which the root can tell apart from an empty text.
        std::optional<std::string> param;
        if (l.args.size() == 2) param = l.args[1];
        return [id, param](ScenarioRunner&) {
            Container* root = Container::instance();
            if (!root) throw std::runtime_error("there is no application root");
            root->reportGameEvent(id, param);
        };
    });
    runner.addCommand("root-call", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 1) throw std::invalid_argument("usage: root-call NAME");
        // Built once, on first use. Calls without an answer use the comma operator to run and then
        // return an empty string, which the action takes as "nothing to report". A new entry also
        // belongs in the list of names in the message below.
        static const std::map<std::string, std::function<std::string(Container&)>> calls = {
            {"showForum", [](Container& c) { return c.showForum(), std::string(); }},
            {"canShowForum", [](Container& c) { return std::string(c.canShowForum() ? "true" : "false"); }},
            {"startAds", [](Container& c) { return c.startAds(), std::string(); }},
            {"showMoreGames", [](Container& c) { return c.showMoreGames(), std::string(); }},
            {"isNewsletterSent", [](Container& c) { return std::string(c.isNewsletterSent() ? "true" : "false"); }},
        };
        // Looked up while the line is parsed, so a misspelt name is refused before the action
        // exists.
        auto call = calls.find(l.args[0]);
        if (call == calls.end())
            throw std::invalid_argument("unknown call " + l.args[0] +
                                        " (showForum, canShowForum, startAds, showMoreGames, isNewsletterSent)");
        auto fn = call->second;
        std::string name = l.args[0];
        return [fn, name](ScenarioRunner&) {
            Container* root = Container::instance();
            if (!root) throw std::runtime_error("there is no application root");
            std::string answer = fn(*root);
            // Logs "Scenario > canShowForum answers true", or just "Scenario > showForum" for a
            // call with no answer.
            platform::LogSink::write("Scenario > " + name + (answer.empty() ? "" : " answers " + answer));
        };
    });
    runner.addCommand("save-record", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() < 2) throw std::invalid_argument("usage: save-record STORE TYPE KEY=TEXT...");
        std::string store = l.args[0];
        unsigned type = recordType(l.args[1]);
        auto values = entries(l, 2);
        return [store, type, values](ScenarioRunner&) {
            Value record = Value::newRecord();
            for (const auto& [k, v] : values) record.set(k, v);
            // A script's step waits for the disk, so that what follows sees the outcome.
            bool written = false;
            // `written` starts as false, so a callback that never comes counts as a failure. The
            // callback holds a reference to this local, so finishSaves must come before the check
            // and before the action returns.
            SaveMgr::GetInstance().SaveData(type, record, store, {}, [&written](bool done) { written = done; });
            sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
            if (!written)
                throw std::runtime_error("record " + std::to_string(type) + " of \"" + store + "\" was not written");
        };
    });
    runner.addCommand("expect-record", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() < 3) throw std::invalid_argument("usage: expect-record STORE TYPE KEY=TEXT...|empty|stored");
        std::string store = l.args[0];
        unsigned type = recordType(l.args[1]);
        // "empty" and "stored" are keywords just when they stand alone after TYPE; next to other
        // entries they go through entries() and throw for lack of "=".
        bool empty = l.args.size() == 3 && l.args[2] == "empty";
        bool anyStored = l.args.size() == 3 && l.args[2] == "stored";
        auto values = empty || anyStored ? std::vector<std::pair<std::string, std::string>>{} : entries(l, 2);
        return [store, type, empty, values](ScenarioRunner&) {
            Value target = Value::newRecord();
            // Fills `target` and returns a status; the entries are compared only after that status
            // is LOAD_DATA_OK.
            int result = SaveMgr::GetInstance().LoadData(type, target, store);
            std::string what = "record " + std::to_string(type) + " of \"" + store + "\"";
            if (empty) {
                if (result != SaveMgr::LOAD_DATA_EMPTY)
                    throw std::runtime_error(what + " loads as " + std::to_string(result) + ", not as empty");
                return;
            }
            if (result != SaveMgr::LOAD_DATA_OK)
                throw std::runtime_error(what + " loads as " + std::to_string(result) + ", not as stored");
            // Checks the named keys alone, so extra entries in the record don't fail the step.
            // With "stored" the list is empty and the status check above is the whole test.
            for (const auto& [k, v] : values) {
                std::string got = asText(target.get(k));
                if (got != v) throw std::runtime_error(what + ": " + k + " is '" + got + "', expected '" + v + "'");
            }
        };
    });
}

}  // namespace app
