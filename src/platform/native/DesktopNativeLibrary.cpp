/*
 * Answers native calls by name: call() records the request, finds the name in a table of member
 * functions and runs the one it finds. The answers come from the options given at construction,
 * from fields that the setters change, or are fixed. Status events go out through the base class
 * and arrive after the call has returned. Game events are kept in memory and also appended to a
 * log file, whose path and starting size the constructor works out.
 */
#include "platform/native/DesktopNativeLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/core/LogSink.h"
#include "platform/core/ProcessMemory.h"
#include "platform/time/TimeSource.h"

namespace platform {

namespace {

constexpr const char* PREFIX = "Pellacord > ";
constexpr const char* STATUS_LEVEL = "status";

void log(const std::string& text) { LogSink::write(PREFIX + text); }

}  // namespace

DesktopNativeLibrary::DesktopNativeLibrary(Options options) : options_(std::move(options)) {
    // Without a folder analyticsPath_ stays empty, which writeAnalytics reads as having nowhere to
    // write.
    if (options_.userDataDir.empty()) return;
    analyticsPath_ = (std::filesystem::path(options_.userDataDir) / ANALYTICS_FILE).string();
    std::error_code ec;
    // With the error code a missing file does not throw, and the start stays 0. If earlier runs
    // left 1200 bytes, this run's lines begin at byte 1200.
    auto size = std::filesystem::file_size(analyticsPath_, ec);
    if (!ec) analyticsStart_ = size;
}

const std::unordered_map<std::string, DesktopNativeLibrary::Answer>& DesktopNativeLibrary::answers() {
    using D = DesktopNativeLibrary;
    // Built once and shared by all instances; an entry is bound to an object only when call() runs
    // it.
    static const std::unordered_map<std::string, Answer> table = {
        {"initialize", &D::initialize},
        {"getDeviceLanguage", &D::deviceLanguage},
        {"getAppVersion", &D::appVersion},
        {"logMessage", &D::logMessage},
        {"reportGameEvent", &D::reportGameEvent},
        {"showSupport", &D::notAvailable},
        {"showTerms", &D::notAvailable},
        {"showPrivacy", &D::notAvailable},
        {"showMoreGames", &D::notAvailable},
        {"startAds", &D::nothing},
        {"stopAds", &D::nothing},
        {"isNewsletterSent", &D::newsletterSent},
        {"showNewsletter", &D::notAvailable},
        {"canShowMainMenuRateButton", &D::rateAllowed},
        {"mainMenuRateApp", &D::notAvailable},
        {"mainMenuGiveFeedback", &D::notAvailable},
        {"userDidSignificantEvent", &D::notAvailable},
        {"launchStrategyGuide", &D::notAvailable},
        {"logMemoryUse", &D::logMemoryUse},
        {"isExpansionFileNeeded", &D::expansionNeeded},
        {"isNetworkReachable", &D::networkReachable},
        {"getMainObbExpansionFilePath", &D::expansionFile},
        {"getExternalStoragePath", &D::externalStorage},
        {"showSideloader", &D::showSideloader},
        {"canShowForum", &D::forumAllowed},
        {"showForum", &D::notAvailable},
        {"getVideoVolume", &D::videoVolume},
        {"setVideoVolume", &D::setVideoVolume},
        {"hasExternalVideoPlayer", &D::no},
        {"setExternalVideoViewport", &D::nothing},
        {"playExternalVideo", &D::notAvailable},
        {"getExternalVideoTime", &D::zero},
        {"seekExternalVideo", &D::nothing},
        {"pauseExternalVideo", &D::nothing},
        {"stopExternalVideo", &D::nothing},
        {"isExternalVideoCompleted", &D::no},
    };
    return table;
}

Value DesktopNativeLibrary::call(const std::string& name, const std::vector<Value>& args) {
    // Recorded before the lookup, so unknown names appear in the log as well. The count goes on
    // when old entries are dropped: after 10003 calls the log holds 10000 and its oldest entry is
    // number 3.
    calls_.push_back({name, args});
    ++callCount_;
    if (calls_.size() > kMaxLoggedCalls) calls_.pop_front();
    auto it = answers().find(name);
    if (it == answers().end()) {
        log("unknown call \"" + name + "\"");
        return Value();
    }
    // The name goes along because one method can serve many names, as notAvailable does, and needs
    // it for its message.
    return (this->*(it->second))(name, args);
}

std::string DesktopNativeLibrary::languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    std::string locale;
    for (const char* v : {lcAll, lcMessages, lang}) {
        // An empty variable counts as unset: with lcAll "" and lang "de_DE" the answer is "DE".
        if (v && *v) {
            locale = v;
            break;
        }
    }
    // "fr_FR.UTF-8", "de_AT@euro": the language is the part before the territory, the code set and the modifier.
    std::string language = locale.substr(0, locale.find_first_of("_.@"));
    // The match is exact, so "C", or no locale at all, falls through to "EN".
    if (language == "fr") return "FR";
    if (language == "de") return "DE";
    return "EN";
}

Value DesktopNativeLibrary::initialize(const std::string&, const std::vector<Value>&) {
    sendStatus("onColdStart", STATUS_LEVEL);
    return Value();
}

Value DesktopNativeLibrary::deviceLanguage(const std::string&, const std::vector<Value>&) {
    // A given language is answered as it stands, without the mapping to the three known ones.
    if (!options_.language.empty()) return options_.language;
    return languageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

Value DesktopNativeLibrary::logMessage(const std::string&, const std::vector<Value>& args) {
    LogSink::write(args.empty() ? std::string() : args[0].asString());
    return Value();
}

Value DesktopNativeLibrary::reportGameEvent(const std::string&, const std::vector<Value>& args) {
    AnalyticsEvent event;
    event.timeMs = nowMs();
    event.id = args.empty() ? std::string() : args[0].asString();
    // A second argument of none is treated like a missing one, and the log then shows null.
    if (args.size() > 1 && !args[1].isNone()) event.param = args[1].asString();
    events_.push_back(event);
    writeAnalytics(event);
    return Value();
}

// Opens the file anew for each event and appends, so earlier lines stay. Both kinds of failure
// share one flag, so a run warns at most once, but the event has already been kept in memory.
void DesktopNativeLibrary::writeAnalytics(const AnalyticsEvent& event) {
    if (analyticsPath_.empty()) {
        if (!analyticsWarned_) log("analytics log: there is no user data folder, events are not written");
        analyticsWarned_ = true;
        return;
    }
    // Binary mode keeps the line end a single byte, so byte offsets into the file stay exact.
    std::ofstream out(analyticsPath_, std::ios::binary | std::ios::app);
    out << analyticsLine(event) << '\n';
    // Pushes the line out now, so that a failed write shows in the stream's state tested next.
    out.flush();
    if (!out && !analyticsWarned_) {
        log("analytics log: cannot write " + analyticsPath_);
        analyticsWarned_ = true;
    }
}

Value DesktopNativeLibrary::notAvailable(const std::string& name, const std::vector<Value>&) {
    log(name + ": not available on this platform");
    return Value();
}

Value DesktopNativeLibrary::setVideoVolume(const std::string&, const std::vector<Value>& args) {
    // An argument that is missing or not a number leaves the volume as it was.
    if (!args.empty() && args[0].isNumber()) videoVolume_ = args[0].asNumber();
    return Value();
}

// Unlike notAvailable, this also sends a status, so the caller learns that the download has ended.
Value DesktopNativeLibrary::showSideloader(const std::string& name, const std::vector<Value>&) {
    log(name + ": there is no download screen on this platform; the download counts as quit");
    sendStatus("onSideloaderQuit", STATUS_LEVEL);
    return Value();
}

Value DesktopNativeLibrary::logMemoryUse(const std::string& name, const std::vector<Value>&) {
    std::uint64_t bytes = memoryInUse();
    // Zero stands for a failed measurement, not for an empty process.
    if (bytes == 0) {
        log(name + ": memory in use is unknown");
    } else {
        char text[32];
        // Counts in units of 1024 x 1024 bytes: 52428800 bytes read "50.0".
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
        log(name + ": " + text + " MB in use");
    }
    return Value();
}

}  // namespace platform
