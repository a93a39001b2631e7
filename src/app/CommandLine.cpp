/*
 * Turns the program's arguments into a filled CommandLine. A caller first gathers folders and
 * environment variables with fromProcess, then hands them to parseCommandLine, which reads the
 * arguments from left to right and uses that environment just for the content and user data
 * folders that were not given. A bad argument leaves by std::invalid_argument, so no half-filled
 * result gets out.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace app {

namespace fs = std::filesystem;

namespace {
// `whole` serves the message alone. from_chars stops at the first character it can't use, so
// comparing `end` refuses trailing text: "768px" yields 768 with `end` at the "p" and throws. An
// empty side throws too.
int dimension(const std::string& s, const std::string& whole) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 16 || v > 16384)
        throw std::invalid_argument("--window wants WIDTHxHEIGHT (16 to 16384 each), got '" + whole + "'");
    return v;
}

// The folder beside the binary wins if it exists, then the one in the source tree. When neither
// exists the answer is still the one beside the binary, so a path always comes back, though it may
// not exist. The `ec` overloads make a failed lookup count as "no folder" instead of throwing.
std::string defaultDataDir(const CommandLineEnvironment& env) {
    fs::path beside = fs::path(env.exeDir) / "content" / "sample";
    std::error_code ec;
    if (env.sourceDir.empty() || fs::is_directory(beside, ec)) return beside.string();
    fs::path source = fs::path(env.sourceDir) / "content" / "sample";
    return fs::is_directory(source, ec) ? source.string() : beside.string();
}

// An empty variable counts as unset. With HOME=/home/u and no XDG_DATA_HOME the result is
// /home/u/.local/share/hopa.
std::string defaultUserDataDir(const CommandLineEnvironment& env) {
    if (!env.xdgDataHome.empty()) return (fs::path(env.xdgDataHome) / "hopa").string();
    if (!env.home.empty()) return (fs::path(env.home) / ".local" / "share" / "hopa").string();
    return (fs::temp_directory_path() / "hopa").string();
}
}  // namespace

CommandLineEnvironment CommandLineEnvironment::fromProcess(const char* argv0) {
    CommandLineEnvironment env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without /proc the program name is resolved against the current folder, so this has to run
    // before anything changes that folder.
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    env.exeDir = exe.parent_path().string();
    // The build compiles this file by its absolute path, src/app/CommandLine.cpp in the tree.
    fs::path self(__FILE__);
    // Three steps up drop the file name, "app" and "src": /t/src/app/CommandLine.cpp gives /t. A
    // relative path leaves sourceDir empty, and defaultDataDir then skips the source tree.
    if (self.is_absolute()) env.sourceDir = self.parent_path().parent_path().parent_path().string();
    // getenv returns null for an unset variable, which a std::string must not be assigned from.
    if (const char* x = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = x;
    if (const char* h = std::getenv("HOME")) env.home = h;
    return env;
}

CommandLine parseCommandLine(const std::vector<std::string>& args, const CommandLineEnvironment& env) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves `i` onto it, so the loop doesn't read it as an option;
        // call it once per option. `a` stays bound to the option's own name for the message. An
        // empty value is refused like a missing one.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].empty()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") cl.help = true;
        else if (a == "--headless") cl.headless = true;
        else if (a == "--fake-clock") cl.fakeClock = true;
        else if (a == "--frame-times") cl.frameTimes = true;
        else if (a == "--script") cl.script = value();
        else if (a == "--sound") {
            const std::string& v = value();
            if (v != "silent") throw std::invalid_argument("--sound wants 'silent', got '" + v + "'");
            cl.silentSound = true;
        } else if (a == "--data-dir") cl.dataDir = value();
        else if (a == "--user-data-dir") cl.userDataDir = value();
        else if (a == "--window") {
            const std::string& v = value();
            // Splits at the first "x": "800x600" gives "800" and "600", while "800x600x2" leaves
            // "600x2", which dimension refuses.
            size_t x = v.find('x');
            if (x == std::string::npos) throw std::invalid_argument("--window wants WIDTHxHEIGHT, got '" + v + "'");
            cl.width = dimension(v.substr(0, x), v);
            cl.height = dimension(v.substr(x + 1), v);
        } else if (a == "--language") {
            cl.language = value();
        } else if (a == "--resources-path-prefix") {
            cl.resourcesPathPrefix = value();
        } else if (a == "--expansion") {
            cl.expansionFile = value();
        } else if (a == "--seed") {
            const std::string& v = value();
            std::uint64_t s = 0;
            // Parsing into an unsigned type accepts no minus sign, so "-1" is refused, as is a
            // number beyond 64 bits.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            if (ec != std::errc() || end != v.data() + v.size())
                throw std::invalid_argument("--seed wants a whole number, got '" + v + "'");
            cl.seed = s;
        } else {
            throw std::invalid_argument("unknown option '" + a + "'");
        }
    }
    // value() never returns an empty string, so empty here means the option was not given.
    if (cl.dataDir.empty()) cl.dataDir = defaultDataDir(env);
    if (cl.userDataDir.empty()) cl.userDataDir = defaultUserDataDir(env);
    return cl;
}

// Written by hand: a change to the options in parseCommandLine or to the defaults in CommandLine
// has to be repeated here.
std::string usage() {
    return "usage: hopa [options]\n"
           "\n"
           "Plays the game in a window; with --script, runs a scenario script instead.\n"
           "\n"
           "  --headless            no window (and no video or sound device, unless --sound silent)\n"
           "  --fake-clock          time moves only when the script says so; runs repeat exactly\n"
           "  --sound silent        a sound device that nobody hears: music and sounds play by\n"
           "                        the clock as with a sound card, and no notice says there is none\n"
           "  --frame-times         at the end, writes how many frames there were, the longest\n"
           "                        frame's work in real time and how many passed the frame interval\n"
           "  --script FILE         runs a scenario script (see docs/scenarios.md), then exits:\n"
           "                        0 when every expectation held, 1 naming the first that failed\n"
           "  --data-dir DIR        the game content (default: content/sample beside the binary,\n"
           "                        else in the source tree)\n"
           "  --user-data-dir DIR   saves and logs (default: $XDG_DATA_HOME/hopa or ~/.local/share/hopa)\n"
           "  --window WxH          the stage and first window size (default: 1024x768)\n"
           "  --seed N              seeds the random source\n"
           "  --language CODE       the device language: EN, FR or DE (others count as EN);\n"
           "                        without it the locale's (LC_ALL, LC_MESSAGES, LANG)\n"
           "  --resources-path-prefix P  put before every relative resource path\n"
           "  --expansion FILE      a local zip standing for the expansion archive: packages are\n"
           "                        read from it and its videos extracted to <user data>/videos\n"
           "  --help                this text\n"
           "\n"
           "In the window: F11 switches full screen; the window may be resized, the picture keeps\n"
           "its proportions.\n";
}

}  // namespace app
