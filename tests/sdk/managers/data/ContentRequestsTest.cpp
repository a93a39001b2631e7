/*
 * Checks that the loaders of documents, packages and pictures apply one rule to unsafe paths, and
 * then how that rule treats the resource prefix. The first test sends a table of paths through
 * each loader; small adapter functions make the request, advance the fake clock and reduce the
 * answer to one string. The second test calls ContentRequests directly with a sequence of prefixes
 * and counts the lines it logs. Both set the prefix through the shared settings manager, so it
 * must be set after the Framework is built, which drops that manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/events/LoadEvent.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/managers/data/ContentRequests.h"
#include "sdk/support/Framework.h"
#include "sdk/utils/loaders/PictureLoader.h"

using platform::Value;
using sdk::events::LoadEvent;
using sdk::managers::LibraryMgr;
using sdk::managers::SettingsMgr;
using sdk::managers::XmlMgr;
using sdk::managers::data::ContentRequests;

namespace {

/// One loader asked for one file: what it answered ("<event kind>: <text>") once the clock ran.
struct Loader {
    const char* kind;  // the word its refusal line starts with
    bool prefixed;     // the resource path prefix goes before its relative paths
    std::function<std::string(test::Framework&, const std::string& url)> answer;
};

// Sends a one-entry list through either manager. The same handler map goes to both, so this relies
// on their Handlers types staying compatible.
std::string fromManager(test::Framework& fw, const std::string& url, bool packages) {
    // Stays "nothing" when none of the three event kinds arrives, which shows up in the comparison
    // as a loader that never answered.
    std::string got = "nothing";
    auto note = [&got](platform::Event& e, const std::string&, const Value&) {
        // An unchecked cast: it holds as long as these kinds are sent as LoadEvent objects.
        got = e.type() + ": " + static_cast<LoadEvent&>(e).text;
    };
    LibraryMgr::Handlers handlers;
    for (const char* kind : {LoadEvent::COMPLETE, LoadEvent::IO_ERROR, LoadEvent::SECURITY_ERROR})
        handlers[kind].push_back(note);
    Value list = platform::list({platform::record({{"name", "file"}, {"url", url}})});
    if (packages) LibraryMgr::GetInstance().Load(list, handlers);
    else XmlMgr::GetInstance().Load(list, handlers);
    fw.time.advance(5);
    return got;
}

std::string fromPictureLoader(test::Framework& fw, const std::string& url) {
    std::string got = "nothing";
    // The loader is local, so the clock has to be advanced before this function returns and
    // destroys it.
    sdk::utils::loaders::PictureLoader loader;
    for (const char* kind : {LoadEvent::COMPLETE, LoadEvent::IO_ERROR, LoadEvent::SECURITY_ERROR})
        loader.addEventListener(kind, platform::Handler::fn([&got](platform::Event& e) {
                                    got = e.type() + ": " + static_cast<LoadEvent&>(e).text;
                                }));
    loader.load(url);
    fw.time.advance(5);
    return got;
}

// A further loader is covered by adding a row. Its first word must match the start of that
// loader's log line, as the test builds the expected text from it.
const Loader kLoaders[] = {
    {"Document", true, [](test::Framework& fw, const std::string& url) { return fromManager(fw, url, false); }},
    {"Package", true, [](test::Framework& fw, const std::string& url) { return fromManager(fw, url, true); }},
    {"Picture", false, fromPictureLoader},
};

}  // namespace

// Every loader of the game's content refuses the same paths, for the same reason, with
// the same line, and only after the prefix has been put before a relative path.
TEST(ContentRequestsTest, everyLoaderRefusesTheSameUnsafePathsTheSameWay) {
    struct Case {
        const char* prefix;
        const char* url;
        const char* checked;  // the path as it is checked, where the prefix applies
        const char* why;
    } cases[] = {
        {"", "../game", "../game", "it holds \"..\""},
        {"", "res\\..\\..\\game", "res\\..\\..\\game", "it holds \"..\""},
        {"", "/etc/passwd", "/etc/passwd", "it is absolute"},
        {"", "\\\\share\\game", "\\\\share\\game", "it is absolute"},
        {"", "http://host/game", "http://host/game", "it names a scheme or a drive"},
        {"", "C:\\game", "C:\\game", "it names a scheme or a drive"},
        {"res/", "../game", "res/../game", "it holds \"..\""},
        {"res/", "file:game", "res/file:game", "it names a scheme or a drive"},
    };
    for (const Case& c : cases) {
        for (const Loader& loader : kLoaders) {
            SCOPED_TRACE(std::string(loader.kind) + " " + c.prefix + " " + c.url);
            // A new Framework for each pair gives an empty log. With a shared one, a line left by
            // an earlier pair could satisfy the check below.
            test::Framework fw;
            SettingsMgr::GetInstance().setResourcesPathPrefix(c.prefix);
            // With prefix "res/" and "../game", documents and packages report "res/../game", while
            // pictures report "../game". The reason is the same for both, because the unsafe part
            // is in the url itself.
            std::string path = loader.prefixed ? c.checked : c.url;
            EXPECT_EQ(loader.answer(fw, c.url), std::string("securityError: ") + c.why);
            EXPECT_TRUE(fw.log.contains(std::string("ERROR: ") + loader.kind + " path \"" + path +
                                        "\" refused: " + c.why + "."));
        }
    }
}

TEST(ContentRequestsTest, aRelativePathGoesBehindTheSafePrefixOnly) {
    test::Framework fw;
    std::vector<std::string> lines;
    // The callback refers to lines, which is declared first and so outlives paths.
    ContentRequests paths("Document", [&lines](const std::string& line) { lines.push_back(line); });
    struct Case {
        const char* prefix;
        const char* url;
        const char* path;  // "" when refused
        size_t lines;      // log lines so far
    } cases[] = {
        {"", "xml/help.xml", "xml/help.xml", 0},
        {"res/", "xml/help.xml", "res/xml/help.xml", 0},
        {"res/", "http://host/help.xml", "", 1},
        {"../", "xml/help.xml", "xml/help.xml", 2},
        {"../", "xml/guide.xml", "xml/guide.xml", 2},  // the refused prefix is reported once
        {"/abs/", "xml/help.xml", "xml/help.xml", 3},
        {"../", "xml/help.xml", "xml/help.xml", 4},  // a new refusal of an earlier value
    };
    // The rows depend on their order, since paths and lines live through the whole loop. Just the
    // latest refused prefix is remembered: "../" twice adds one line, "/abs/" adds another, and
    // "../" after it is reported again, which gives 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " " + c.url);
        SettingsMgr::GetInstance().setResourcesPathPrefix(c.prefix);
        std::string why;
        EXPECT_EQ(paths.readablePath(c.url, why).value_or(""), c.path);
        // A refused prefix leaves why empty, because the path is still readable without it. The
        // reason is filled in when the path itself is refused.
        EXPECT_EQ(why.empty(), *c.path != '\0');
        EXPECT_EQ(lines.size(), c.lines);
    }
    EXPECT_EQ(lines[1], "Resource path prefix \"../\" refused: it holds \"..\".");
    EXPECT_EQ(lines[0], "Document path \"http://host/help.xml\" refused: it names a scheme or a drive.");
}
