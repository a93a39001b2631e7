#pragma once
// The desktop's stand-in for the publisher's native service library. It keeps
// every call name, argument order, result type and status code of the real
// library; nothing goes to the network.
//
// Implemented: [x] initialize (sends "onColdStart" on the next tick), [x] device language
//              (given, else from the locale), [x] application version, [x] console log,
//              [x] analytics as JSON Lines in the user data folder, [x] expansion archive
//              and external storage paths, [x] video volume, [x] memory log,
//              [x] a log of every call, [x] answers that scenarios can change.
// Missing:     [ ] pages, newsletter, rating, feedback, more games, forum, strategy guide,
//              download screen, ads, native video player: each logs "not available" or does nothing.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/native/AnalyticsLog.h"
#include "platform/native/NativeExtension.h"

namespace platform {

class DesktopNativeLibrary : public NativeExtension {
public:
    struct Options {
        std::string language;  // from --language; empty = not given
        std::string userDataDir;
        bool expansionGiven = false;
        std::string expansionFile;
        std::string externalStoragePath;
        std::string appVersion;
    };

    struct NativeCall {
        std::string name;
        std::vector<Value> args;
    };

    /// The call log keeps this many newest calls; the polled queries would grow it without end.
    static constexpr std::size_t kMaxLoggedCalls = 10000;
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

    explicit DesktopNativeLibrary(Options options);

    Value call(const std::string& name, const std::vector<Value>& args) override;

    /// "FR" or "DE" for a French or German locale, else "EN"; the first non-empty
    /// of the three variables counts (null stands for unset).
    static std::string languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

    // Answers that scenarios set; each starts so that its button stays hidden.
    void setNetworkReachable(bool on) { networkReachable_ = on; }
    void setRateAllowed(bool on) { rateAllowed_ = on; }
    void setNewsletterSent(bool on) { newsletterSent_ = on; }
    void setForumAllowed(bool on) { forumAllowed_ = on; }

    /// The newest calls, oldest first.
    const std::deque<NativeCall>& calls() const { return calls_; }
    /// Calls made in all; the newest is number callCount() - 1, the oldest kept callCount() - calls().size().
    std::size_t callCount() const { return callCount_; }
    /// Every analytics event reported, oldest first.
    const std::vector<AnalyticsEvent>& analyticsEvents() const { return events_; }
    /// Empty when there is no user data folder.
    const std::string& analyticsLogPath() const { return analyticsPath_; }
    /// Where this run's lines start in the analytics log (earlier runs' lines come before).
    std::uintmax_t analyticsLogStart() const { return analyticsStart_; }

private:
    using Answer = Value (DesktopNativeLibrary::*)(const std::string& name, const std::vector<Value>& args);
    static const std::unordered_map<std::string, Answer>& answers();

    Value initialize(const std::string&, const std::vector<Value>&);
    Value deviceLanguage(const std::string&, const std::vector<Value>&);
    Value appVersion(const std::string&, const std::vector<Value>&) { return options_.appVersion; }
    Value logMessage(const std::string&, const std::vector<Value>& args);
    Value reportGameEvent(const std::string&, const std::vector<Value>& args);
    Value notAvailable(const std::string& name, const std::vector<Value>&);
    Value nothing(const std::string&, const std::vector<Value>&) { return Value(); }
    Value networkReachable(const std::string&, const std::vector<Value>&) { return networkReachable_; }
    Value rateAllowed(const std::string&, const std::vector<Value>&) { return rateAllowed_; }
    Value newsletterSent(const std::string&, const std::vector<Value>&) { return newsletterSent_; }
    Value forumAllowed(const std::string&, const std::vector<Value>&) { return forumAllowed_; }
    Value no(const std::string&, const std::vector<Value>&) { return false; }
    Value zero(const std::string&, const std::vector<Value>&) { return 0; }
    Value expansionNeeded(const std::string&, const std::vector<Value>&) { return options_.expansionGiven; }
    Value expansionFile(const std::string&, const std::vector<Value>&) { return options_.expansionFile; }
    Value externalStorage(const std::string&, const std::vector<Value>&) { return options_.externalStoragePath; }
    Value videoVolume(const std::string&, const std::vector<Value>&) { return videoVolume_; }
    Value setVideoVolume(const std::string&, const std::vector<Value>& args);
    Value showSideloader(const std::string&, const std::vector<Value>&);
    Value logMemoryUse(const std::string&, const std::vector<Value>&);

    void writeAnalytics(const AnalyticsEvent& event);

    Options options_;
    bool networkReachable_ = false;
    bool rateAllowed_ = false;
    bool newsletterSent_ = true;
    bool forumAllowed_ = false;
    double videoVolume_ = 1;
    std::deque<NativeCall> calls_;
    std::size_t callCount_ = 0;
    std::vector<AnalyticsEvent> events_;
    std::string analyticsPath_;
    std::uintmax_t analyticsStart_ = 0;
    bool analyticsWarned_ = false;
};

}  // namespace platform
