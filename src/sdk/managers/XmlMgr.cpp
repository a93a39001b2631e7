/*
 * Works through load requests one file at a time, head first. Load builds the request and calls
 * startHead, which picks a source for the head entry and ends in complete or fail. Both run the
 * handlers, take the head off the list and call startHead again, until an empty list leads to end
 * and the caller's callback. Each request sits in active_ from Load to end. The conversions and
 * getXMLFromZip stand apart from this loop.
 */
#include "sdk/managers/XmlMgr.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "platform/core/FileRead.h"
#include "platform/time/TimeSource.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/managers/EmbeddedResourcesMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/utils/RecordTree.h"

namespace sdk::managers {

using platform::Value;
using sdk::data::Xml;
using sdk::events::LoadEvent;

namespace {

const char* kWrongXml = "Wrong \"xml\" param type (must be XML or XMLList)!";

std::optional<std::string> readLocalFile(const std::filesystem::path& path, std::string& why) {
    return platform::readFileText(path.string(), &why);
}

}  // namespace

XmlMgr& XmlMgr::GetInstance() { return core::SingleInstances::of<XmlMgr>(); }

XmlMgr::~XmlMgr() = default;

void XmlMgr::Init(const Value& params) {
    // Without a usable "zip" entry, an archive taken by an earlier Init stays in place.
    if (auto zip = params.get("zip").objectAs<platform::ZipArchive>()) archive_ = zip;
    BaseMgr::Init(params);
}

size_t XmlMgr::Load(const Value& urlList, Handler onComplete, Callback callback, bool abortOnError) {
    Handlers handlers;
    if (onComplete) handlers[LoadEvent::COMPLETE].push_back(std::move(onComplete));
    return Load(urlList, std::move(handlers), std::move(callback), abortOnError);
}

size_t XmlMgr::Load(const Value& urlList, Handlers handlers, Callback callback, bool abortOnError) {
    // String tables live in per-language folders.
    auto languageFolder = [this](std::string url) {
        const std::string folder = STRINGS_FOLDER;
        // The prefix is spliced in right behind the folder: with "DE/",
        // "basegame/xml/strings/ui.xml" becomes "basegame/xml/strings/DE/ui.xml". A url shorter
        // than the folder just compares unequal and stays as it is.
        if (url.compare(0, folder.size(), folder) == 0) url.insert(folder.size(), localizationPrefix_);
        return url;
    };
    Request request = requests_.make(data::RequestData::TEXT, urlList, std::move(handlers), std::move(callback),
                                     abortOnError, "documents", languageFolder);
    // Counted before startHead, which may already take entries off: embedded files complete inside
    // this call, so a request made only of them has run its callback before the count is returned.
    size_t count = request->urlList.size();
    active_.insert(request);
    startHead(request);
    return count;
}

void XmlMgr::startHead(const Request& request) {
    if (request->urlList.empty()) {
        end(request);
        return;
    }
    const data::RequestData::Entry entry = request->urlList.front();

    // Embedded resources are looked up under the url as listed, before the resource prefix is
    // added. They complete at once, so a run of them nests startHead and complete on the stack.
    if (auto embedded = EmbeddedResourcesMgr::GetInstance().GetResourceClass(entry.url)) {
        complete(request, *embedded);
        return;
    }

    // Documents come from the archive and local files only.
    std::string why;
    std::optional<std::string> readable = requests_.readablePath(entry.url, why);
    if (!readable) {
        // Put off by 1 ms, so the handlers of a refused path run after startHead has returned, as
        // those of archive and local files do.
        platform::callLater(
            1, [this, request, why] { fail(request, LoadEvent::SECURITY_ERROR, why); }, lifetime());
        return;
    }
    const std::string& path = *readable;

    // An archive entry wins over a local file of the same path. Its bytes are read now and only
    // the report waits, whereas a local file is read inside the delayed call.
    if (archive_ && archive_->has(path)) {
        std::string error;
        auto bytes = archive_->read(path, &error);
        platform::callLater(
            1,
            [this, request, bytes, error] {
                if (bytes) complete(request, *bytes);
                else fail(request, LoadEvent::IO_ERROR, error);
            },
            lifetime());
        return;
    }

    std::filesystem::path file =
        documentRoot_.empty() ? std::filesystem::path(path) : std::filesystem::path(documentRoot_) / path;
    platform::callLater(
        1,
        [this, request, file] {
            std::string error;
            auto text = readLocalFile(file, error);
            if (!text) {
                fail(request, LoadEvent::IO_ERROR, error);
                return;
            }
            double size = static_cast<double>(text->size());
            // Only this route sends OPEN and PROGRESS, both once the whole text is in memory: a
            // 2048-byte file reports 2048 of 2048.
            LoadEvent open(LoadEvent::OPEN);
            data::ContentRequests::runHandlers(request, open, Value(request));
            LoadEvent progress(LoadEvent::PROGRESS, size, size);
            data::ContentRequests::runHandlers(request, progress, Value(request));
            complete(request, *text);
        },
        lifetime());
}

void XmlMgr::complete(const Request& request, const std::string& text) {
    LoadEvent event(LoadEvent::COMPLETE, static_cast<double>(text.size()), static_cast<double>(text.size()));
    data::ContentRequests::runHandlers(request, event, Value(text));
    // The head leaves only after its handlers ran, because runHandlers takes the file name from
    // it.
    data::ContentRequests::finishHead(request, false);
    startHead(request);
}

void XmlMgr::fail(const Request& request, const std::string& kind, const std::string& why) {
    LoadEvent event(kind, 0, 0, why);
    data::ContentRequests::runHandlers(request, event, Value(request));
    // Logged before finishHead, which removes the entry whose url is named here. The handlers
    // above received the request and can change its list, hence the check.
    if (!request->urlList.empty())
        PlayerInteractionMgr::GetInstance().logConsoleMessage("XmlMgr: Can't load file \"" +
                                                              request->urlList.front().url + "\".");
    data::ContentRequests::finishHead(request, true);
    // With abortOnError the list is empty by now, so this goes straight to end and the callback
    // gets true; otherwise the next file is tried.
    startHead(request);
}

void XmlMgr::end(const Request& request) {
    Request keep = request;  // the record lives until its callback has read it
    active_.erase(request);
    if (keep->callback) keep->callback(keep->errorOccured);
}

// Takes the path as it stands: unlike startHead it adds no resource prefix and tries no other
// source. An entry that is present but can't be read throws as well.
std::shared_ptr<Xml> XmlMgr::getXMLFromZip(const std::string& path) const {
    if (!archive_ || !archive_->has(path)) return nullptr;
    std::string error;
    auto bytes = archive_->read(path, &error);
    if (!bytes) throw std::runtime_error("Can't read \"" + path + "\" from the archive: " + error);
    auto xml = Xml::parse(*bytes, &error);
    if (!xml) throw std::runtime_error("Malformed document \"" + path + "\": " + error);
    return xml;
}

bool XmlMgr::IsXMLEmpty(const Value& xml) {
    // A single element counts as not empty even when it has no children.
    if (Xml::from(xml)) return false;
    if (xml.isList()) return xml.list()->size() == 0;
    throw core::ArgumentError(kWrongXml);
}

std::shared_ptr<Xml> XmlMgr::ObjectToXML(const Value& record, const std::string& name) const {
    return utils::RecordTree::toElement(record, name, [this](const std::string& problem) { LogError(problem); });
}

Value XmlMgr::XMLToObject(const Value& xml, Value target) const {
    std::shared_ptr<Xml> element = Xml::from(xml);
    if (!element) {
        if (!xml.isList()) throw core::ArgumentError(kWrongXml);
        // The target is ignored here: an empty list answers an empty value even when the caller
        // passed a record.
        if (xml.list()->size() == 0) return Value();
        // Only the first member is converted; later ones are ignored.
        element = Xml::from(xml.list()->at(0));
        if (!element) throw core::ArgumentError(kWrongXml);
    }
    if (!target.isRecord()) target = Value::newRecord();
    utils::RecordTree::fill(element->node(), target, [this](const std::string& problem) { LogError(problem); });
    return target;
}

void XmlMgr::setLocalizationPrefix(const std::string& prefix) {
    // The slash is part of the value, since Load inserts it into urls unchanged, so "DE" is
    // refused. Urls are rewritten while a request is built, so a change affects later loads only.
    if (prefix.empty() || prefix == "FR/" || prefix == "DE/") {
        localizationPrefix_ = prefix;
        return;
    }
    LogError("Language folder \"" + prefix + "\" refused; the string tables stay in the English folder.");
    // A refusal also drops the folder set before: after "DE/", a call with "ES/" leaves "".
    localizationPrefix_.clear();
}

}  // namespace sdk::managers
