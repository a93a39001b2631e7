/*
 * Forwards the public operations to the native extension through four private helpers: call for
 * commands, and flag, text and number for questions whose answers need converting. The extension
 * is looked up once, in the constructor, so one installed later is not noticed by this instance.
 * In the other direction, the status handler set there turns each status into an event for the
 * dispatcher given to setEventDispatcher. Statuses are not queued, so name the dispatcher before
 * calling initialize, or the cold start event may be lost.
 */
#include "native/Pellacord.h"

#include <stdexcept>

#include "native/PellacordEvent.h"
#include "platform/native/NativeExtension.h"
#include "sdk/core/SingleInstance.h"

namespace native {

using platform::Value;

Pellacord* Pellacord::mInstance = nullptr;

Pellacord::Pellacord() {
    if (mInstance)
        throw std::logic_error("This is a singleton, use getInstance(), do not call the constructor directly.");
    // Set here rather than in getInstance(), so an instance constructed directly is also the one
    // getInstance() finds.
    mInstance = this;
    context_ = platform::NativeExtension::installed();
    if (context_) {
        // The extension outlives this wrapper in tests; the watch keeps a late status from reaching a dead one.
        std::weak_ptr<const void> alive = lifetime().watch();
        context_->setStatusHandler([this, alive](const std::string& code, const std::string& level) {
            if (!alive.expired()) onStatus(code, level);
        });
    }
}

// The handler holds a raw pointer to this object, so it is taken off the extension first. Clearing
// mInstance then lets a new instance be constructed without the constructor throwing.
Pellacord::~Pellacord() {
    if (context_) context_->setStatusHandler(nullptr);
    if (mInstance == this) mInstance = nullptr;
}

Pellacord& Pellacord::getInstance() {
    // An existing instance wins however it was made; asking the holder to construct a second one
    // would run into the throw in the constructor.
    if (mInstance) return *mInstance;
    return sdk::core::SingleInstances::of<Pellacord>();
}

// The dispatcher is shared, so it stays alive at least as long as it is named here. Passing null
// stops the forwarding.
void Pellacord::setEventDispatcher(std::shared_ptr<platform::EventDispatcher> dispatcher) {
    mEventDispatcher = std::move(dispatcher);
}

// The code becomes the event type, so listeners register for the code itself, such as
// "onColdStart", and read the level from param.
void Pellacord::onStatus(const std::string& code, const std::string& level) {
    if (!mEventDispatcher) return;
    // Held for the dispatch: a listener may name another dispatcher.
    auto target = mEventDispatcher;
    // The event lives on the stack for this one dispatch; a listener that wants to keep it needs a
    // clone().
    PellacordEvent event(code, level);
    target->dispatchEvent(event);
}

Value Pellacord::call(const char* name, const std::vector<Value>& args) {
    return context_ ? context_->call(name, args) : Value();
}

// Only a real boolean true counts: a library answering the number 1 or the text "true" gives false
// here.
bool Pellacord::flag(const char* name) {
    if (!context_) return false;
    Value answer = context_->call(name, {});
    return answer.isBool() && answer.asBool();
}

// The fallback stands in for a missing library only. An empty answer from the library stays empty,
// so getDeviceLanguage() does not turn it into "EN".
std::string Pellacord::text(const char* name, const char* fallback) {
    if (!context_) return fallback;
    return context_->call(name, {}).stringRef();
}

// There are two different defaults: without the library the caller's fallback is returned, but an
// answer that is not a number gives 0. For getVideoVolume() that means 1 in the first case and 0
// in the second.
double Pellacord::number(const char* name, double fallback) {
    if (!context_) return fallback;
    Value answer = context_->call(name, {});
    return answer.isNumber() ? answer.asNumber() : 0;
}

void Pellacord::initialize() { call("initialize"); }
std::string Pellacord::getDeviceLanguage() { return text("getDeviceLanguage", "EN"); }
std::string Pellacord::getAppVersion() { return text("getAppVersion", "0.0"); }
void Pellacord::logMessage(const std::string& message) { call("logMessage", {message}); }
void Pellacord::reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) {
    // The library gets two arguments either way: a missing parameter goes as an explicit null,
    // which keeps it distinct from an empty text.
    call("reportGameEvent", {eventId, param ? Value(*param) : Value::null()});
}
void Pellacord::showSupport() { call("showSupport"); }
void Pellacord::showTerms() { call("showTerms"); }
void Pellacord::showPrivacy() { call("showPrivacy"); }
void Pellacord::showMoreGames() { call("showMoreGames"); }
void Pellacord::startAds() { call("startAds"); }
void Pellacord::stopAds() { call("stopAds"); }
bool Pellacord::isNewsletterSent() { return flag("isNewsletterSent"); }
void Pellacord::showNewsletter() { call("showNewsletter"); }
bool Pellacord::canShowMainMenuRateButton() { return flag("canShowMainMenuRateButton"); }
void Pellacord::mainMenuRateApp() { call("mainMenuRateApp"); }
void Pellacord::mainMenuGiveFeedback() { call("mainMenuGiveFeedback"); }
void Pellacord::userDidSignificantEvent() { call("userDidSignificantEvent"); }
void Pellacord::launchStrategyGuide(const std::string& wrapId) { call("launchStrategyGuide", {wrapId}); }
void Pellacord::logMemoryUse() { call("logMemoryUse"); }
bool Pellacord::isExpansionFileNeeded() { return flag("isExpansionFileNeeded"); }
bool Pellacord::isNetworkReachable() { return flag("isNetworkReachable"); }
std::string Pellacord::getMainObbExpansionFilePath() { return text("getMainObbExpansionFilePath", ""); }
std::string Pellacord::getExternalStoragePath() { return text("getExternalStoragePath", ""); }
void Pellacord::showSideloader() { call("showSideloader"); }
bool Pellacord::canShowForum() { return flag("canShowForum"); }
void Pellacord::showForum(const std::string& forumName) { call("showForum", {forumName}); }
double Pellacord::getVideoVolume() { return number("getVideoVolume", 1); }
void Pellacord::setVideoVolume(double volume) { call("setVideoVolume", {volume}); }
bool Pellacord::hasExternalVideoPlayer() { return flag("hasExternalVideoPlayer"); }
void Pellacord::setExternalVideoViewport(double x1, double y1, double x2, double y2) {
    call("setExternalVideoViewport", {x1, y1, x2, y2});
}
void Pellacord::playExternalVideo(const std::string& path) { call("playExternalVideo", {path}); }
double Pellacord::getExternalVideoTime() { return number("getExternalVideoTime", 0); }
void Pellacord::seekExternalVideo(double seconds) { call("seekExternalVideo", {seconds}); }
void Pellacord::pauseExternalVideo() { call("pauseExternalVideo"); }
void Pellacord::stopExternalVideo() { call("stopExternalVideo"); }
bool Pellacord::isExternalVideoCompleted() { return flag("isExternalVideoCompleted"); }

}  // namespace native
