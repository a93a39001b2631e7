/*
 * Runs a package request and a document request side by side and merges their reports into one
 * progress value, one list of failures and one completion. The constructor adds its own handlers
 * behind the caller's and starts both requests. Progress reports update a running sum, arriving
 * documents are parsed and stored, and failures are collected by name and type. Completion is sent
 * when the countdown of the two requests reaches zero.
 */
#include "sdk/utils/loaders/ResourceLoader.h"

#include <deque>

#include "platform/time/TimeSource.h"
#include "sdk/data/Xml.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/events/ResourceLoaderEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/XmlMgr.h"

namespace sdk::utils::loaders {

using managers::data::RequestData;
using platform::Value;
using sdk::events::LoadEvent;
using sdk::events::ResourceLoaderEvent;

namespace {
/// Runs `fn` only while the loader lives: the loaders may outlast it.
template <class Fn>
auto guarded(const platform::Lifetime& life, Fn fn) {
    // The handler keeps a watch on the lifetime, not the lifetime itself, so it doesn't prolong
    // the loader's life and turns into a no-op once the loader is gone.
    return [alive = life.watch(), fn](auto&&... args) {
        if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
    };
}
}  // namespace

ResourceLoader::ResourceLoader(const Value& libraries, const Value& xmls, Options options) {
    for (int i = 0; i < 2; ++i) {
        std::deque<RequestData::Entry> listed;
        RequestData::appendEntries(i == 0 ? libraries : xmls, listed);
        // The urls are kept because failure handlers receive just a name. For a name listed twice,
        // emplace keeps the first url.
        for (const auto& entry : listed) urls_[i].emplace(entry.name, entry.url);
    }
    const platform::Lifetime& life = lifetime();
    RequestData::Handler progress = guarded(
        life, [this](platform::Event& e, const std::string& name, const Value& p) { progressStep(e, name, p); });
    auto end = guarded(life, [this](bool) { endStep(); });

    Handlers libs = std::move(options.libraryCallbacks);
    libs[LoadEvent::PROGRESS].push_back(progress);
    for (const char* kind : {LoadEvent::IO_ERROR, LoadEvent::SECURITY_ERROR})
        libs[kind].push_back(guarded(life, [this](platform::Event&, const std::string& name, const Value&) {
            failStep(name, RequestData::BINARY);
        }));
    // Handlers may run before this call returns; the file count is still 0 then, and getProgress
    // answers 0.
    filesCount_ = managers::LibraryMgr::GetInstance().Load(libraries, std::move(libs), end);

    Handlers docs = std::move(options.xmlCallbacks);
    docs[LoadEvent::COMPLETE].push_back(
        guarded(life, [this](platform::Event&, const std::string& name, const Value& text) { storeStep(name, text); }));
    docs[LoadEvent::PROGRESS].push_back(progress);
    for (const char* kind : {LoadEvent::IO_ERROR, LoadEvent::SECURITY_ERROR})
        docs[kind].push_back(guarded(life, [this](platform::Event&, const std::string& name, const Value&) {
            failStep(name, RequestData::TEXT);
        }));
    filesCount_ += managers::XmlMgr::GetInstance().Load(xmls, std::move(docs), end);

    // Both halves ended inside their Load calls: the "complete" sent then reached
    // nobody, so one more comes once the creator has attached its listeners.
    if (fileTypesCountLeft_ <= 0)
        platform::callLater(
            1, [this] { endStep(); }, lifetime());
}

ResourceLoader::~ResourceLoader() = default;

void ResourceLoader::progressStep(platform::Event& event, const std::string& name, const Value& payload) {
    auto* load = dynamic_cast<LoadEvent*>(&event);
    // The payload is needed for its data type; a report without one is ignored.
    auto request = payload.objectAs<RequestData>();
    if (!load || !request) return;
    // A report of an empty file counts as the whole file.
    double fraction = load->bytesTotal > 0 ? load->bytesLoaded / load->bytesTotal : 1.0;
    // The type is part of the key, so a package and a document of the same name are tracked apart.
    // A new key starts at 0.
    double& held = fileLoadingProgress_[name + "_" + request->dataType];
    // Adding just the difference keeps repeated reports from counting twice. With two files, one
    // going from 0.25 to 0.5 adds 0.25 to the sum and 0.125 to the overall progress.
    progressSum_ += fraction - held;
    held = fraction;
    ResourceLoaderEvent out(ResourceLoaderEvent::PROGRESS, getProgress());
    dispatchEvent(out);
}

double ResourceLoader::getProgress() const {
    if (filesCount_ == 0) return 0;
    return progressSum_ / static_cast<double>(filesCount_);
}

void ResourceLoader::storeStep(const std::string& name, const Value& text) {
    std::string error;
    auto xml = data::Xml::parse(text.asString(), &error);
    if (!xml) {
        LogError("Document \"" + name + "\" is not well-formed XML: " + error + ".");
        // A document that arrived but can't be parsed is listed like one that failed to load, and
        // nothing is stored under its name.
        failStep(name, RequestData::TEXT);
        return;
    }
    managers::DataMgr::GetInstance().SetData(name, Value(xml));
}

void ResourceLoader::failStep(const std::string& name, const std::string& dataType) {
    const auto& urls = urls_[dataType == RequestData::BINARY ? 0 : 1];
    auto url = urls.find(name);
    // A name that was not in the list is still recorded, with an empty url.
    failed_.push_back({name, dataType, url == urls.end() ? std::string() : url->second});
}

bool ResourceLoader::failed(const std::string& name) const {
    for (const auto& f : failed_)
        if (f.name == name) return true;
    return false;
}

void ResourceLoader::endStep() {
    // The count starts at 2, one for each request, so the first to end returns here.
    if (--fileTypesCountLeft_ > 0) return;
    // The completed flag keeps the summary from being logged a second time when the event is
    // repeated.
    if (!completed_ && !failed_.empty()) {
        std::string list;
        for (const auto& f : failed_)
            list += (list.empty() ? "" : ", ") + f.name + " (" +
                    (f.dataType == RequestData::TEXT ? "document" : "package") + ")";
        LogError("Loading phase completed without " + list + ".");
    }
    // Set before the event goes out, so listeners that ask completed() get true.
    completed_ = true;
    ResourceLoaderEvent out(ResourceLoaderEvent::COMPLETE);
    dispatchEvent(out);
}

}  // namespace sdk::utils::loaders
