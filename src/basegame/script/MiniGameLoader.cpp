/*
 * Starts up to two loads from the constructor and folds their callbacks into a stream of progress
 * events and one closing event. The package and the document share the progress and end handlers,
 * while their own COMPLETE handlers set the arrival flags. The end handler counts the requests
 * down and, at zero, reads those flags to choose between COMPLETE and ERROR. The names in asked_
 * then tell which request failed.
 */
#include "basegame/script/MiniGameLoader.h"

#include <algorithm>

#include "basegame/script/events/MiniGameLoaderEvent.h"
#include "sdk/data/Xml.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/XmlMgr.h"

namespace basegame::script {

using events::MiniGameLoaderEvent;
using platform::Value;
using sdk::events::LoadEvent;
using sdk::managers::data::RequestData;

MiniGameLoader::MiniGameLoader(const Value& package, const Value& document) {
    // Its log lines go through the framework registry, also when no other object has set it yet.
    setMgrContainer(&sdk::managers::MgrContainer::GetInstance());
    // The load managers are handed these callbacks, and the loader may be dropped before they run.
    // Each callback therefore tests this token before touching a member through the captured
    // pointer.
    auto alive = lifetime().watch();
    auto& libs = sdk::managers::LibraryMgr::GetInstance();
    RequestData::Handler progress = [this, alive](platform::Event& e, const std::string& name, const Value& p) {
        if (!alive.expired()) onProgress(e, name, p);
    };
    RequestData::Callback end = [this, alive](bool error) {
        if (!alive.expired()) onEnd(error);
    };

    RequestData::Handlers packageHandlers;
    packageHandlers[LoadEvent::COMPLETE].push_back(
        [this, alive](platform::Event&, const std::string& name, const Value&) {
            if (alive.expired()) return;
            miniGameName_ = name;
            packageArrived_ = true;
            --filesLeft_;
        });
    packageHandlers[LoadEvent::PROGRESS].push_back(progress);
    asked_.push_back(package.get("name").asString());
    // Raised before Load is called, because onEnd ignores a call that finds the count at zero.
    ++requestsLeft_;
    filesCount_ = static_cast<unsigned>(libs.Load(package, std::move(packageHandlers), end));

    if (!document.isNone()) {
        RequestData::Handlers docHandlers;
        docHandlers[LoadEvent::COMPLETE].push_back(
            [this, alive](platform::Event&, const std::string& name, const Value& text) {
                if (alive.expired()) return;
                std::string error;
                auto xml = sdk::data::Xml::parse(text.asString(), &error);
                if (!xml) {
                    LogError("Document \"" + name + "\" is not well-formed XML: " + error + ".");
                    return;  // not stored, not arrived
                }
                sdk::managers::DataMgr::GetInstance().SetData(name, Value(xml));
                documentArrived_ = true;
                --filesLeft_;
            });
        docHandlers[LoadEvent::PROGRESS].push_back(progress);
        asked_.push_back(document.get("name").asString());
        ++requestsLeft_;
        filesCount_ +=
            static_cast<unsigned>(sdk::managers::XmlMgr::GetInstance().Load(document, std::move(docHandlers), end));
    }
    filesLeft_ = filesCount_;
}

MiniGameLoader::~MiniGameLoader() = default;

void MiniGameLoader::onProgress(platform::Event& event, const std::string& name, const Value& payload) {
    auto* load = dynamic_cast<LoadEvent*>(&event);
    auto request = payload.objectAs<RequestData>();
    if (!load || !request) return;
    // The data type is part of the key because a package and its document may share one name;
    // without it they would overwrite each other's fraction. An unknown or zero total counts as
    // fully loaded.
    fileLoadingProgress_[name + "_" + request->dataType] =
        load->bytesTotal > 0 ? load->bytesLoaded / load->bytesTotal : 1.0;
    MiniGameLoaderEvent out(MiniGameLoaderEvent::PROGRESS, getProgress());
    dispatchEvent(out);
}

double MiniGameLoader::getProgress() const {
    if (filesCount_ == 0) return 0;
    double sum = 0;
    for (const auto& [key, fraction] : fileLoadingProgress_) sum += fraction;
    return sum / filesCount_;
}

// The error flag is ignored: the arrival flags decide, so a document that loads but does not parse
// also ends in ERROR.
void MiniGameLoader::onEnd(bool) {
    if (requestsLeft_ == 0) return;
    // Wait for the other load, so the caller hears once and about everything.
    if (--requestsLeft_ > 0) return;
    // The package name is pushed first and the document name second, so two entries mean a
    // document was requested, and front and back below name the right one.
    const bool hasDocument = asked_.size() > 1;
    if (packageArrived_ && (!hasDocument || documentArrived_)) {
        MiniGameLoaderEvent out(MiniGameLoaderEvent::COMPLETE,
                                Value(sdk::managers::LibraryMgr::GetInstance().GetLibraryContent(miniGameName_)));
        dispatchEvent(out);
        return;
    }
    if (!packageArrived_) failed_.push_back(asked_.front());
    if (hasDocument && !documentArrived_) failed_.push_back(asked_.back());
    std::string names;
    for (const auto& n : failed_) names += (names.empty() ? "" : "|") + n;
    LogError("Can't load " + names + "; the caller goes on without it.");
    MiniGameLoaderEvent out(MiniGameLoaderEvent::ERROR, Value(names));
    dispatchEvent(out);
}

}  // namespace basegame::script
