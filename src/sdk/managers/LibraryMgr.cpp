/*
 * Loads asset packages through a queue of requests, working on one entry of the front request at a
 * time, and keeps the finished packages by name for lookup and unloading. An entry comes from the
 * embedded resources, the expansion archive or a local file, in that order, and every route ends
 * in complete or fail, which move the queue on through nextEntry. Where the host needs an
 * expansion file, requests only queue up until the archive is open and the video pass is over;
 * settleExpansion then starts them. Work is spread over later loop turns and stage frames, so the
 * queue may have changed by the time a step runs.
 */
#include "sdk/managers/LibraryMgr.h"

#include <filesystem>
#include <fstream>

#include "platform/assets/PackageError.h"
#include "platform/assets/PackageLoad.h"
#include "platform/core/ProcessMemory.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/data/Xml.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/managers/EmbeddedResourcesMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/XmlMgr.h"

namespace sdk::managers {

using platform::Event;
using platform::Value;
using sdk::data::Xml;
using sdk::events::LoadEvent;
namespace fs = std::filesystem;

namespace {

const char* kWrongNames = "Wrong \"libraryNamesList\" param type (must be String, Array, XML or Object)!";

void console(const std::string& line) { PlayerInteractionMgr::GetInstance().logConsoleMessage(line); }

std::string memoryText() { return std::to_string(platform::memoryInUse()); }

// Clears the filters of the node and, by recursion, of everything below it; the cast relies on the
// isContainer test before it.
void stripFilters(platform::DisplayObject& node) {
    node.setFilters({});
    if (!node.isContainer()) return;
    for (const auto& child : static_cast<platform::DisplayObjectContainer&>(node).children()) stripFilters(*child);
}

}  // namespace

// Names carry no folder or extension, and videoEntries and the steps using it add both. A name
// added here counts as missing on a device that already has the other videos, so the next check
// extracts just that one.
const std::vector<std::string>& LibraryMgr::baseVideoName() {
    static const std::vector<std::string> names = {"actressesMind_01",
                                                   "actressesMind_02",
                                                   "actressesWard_01",
                                                   "backyard_01",
                                                   "backyard_02",
                                                   "balcony_01",
                                                   "boysMind_01",
                                                   "boysMind_02",
                                                   "boysMind_03",
                                                   "boysMind_04",
                                                   "boysMind2_01",
                                                   "bridge_01",
                                                   "cave_01",
                                                   "diningRoom_01",
                                                   "intro",
                                                   "intro2",
                                                   "intro3",
                                                   "kitchen_01",
                                                   "laboratory_01",
                                                   "outro",
                                                   "pharmacistsMind_01",
                                                   "pharmacistsMind_02",
                                                   "pit_01",
                                                   "porch_01",
                                                   "swimmingPool_01",
                                                   "tycoonsMind_01",
                                                   "tycoonsWard_01",
                                                   "typewritter_01",
                                                   "windvane_01"};
    return names;
}

const std::vector<std::string>& LibraryMgr::brimwaldVideoName() {
    static const std::vector<std::string> names = {"introBW",     "lakeBW_01", "outroBW",
                                                   "secretBW_01", "villageBW", "villageBW_01"};
    return names;
}

LibraryMgr& LibraryMgr::GetInstance() { return core::SingleInstances::of<LibraryMgr>(); }

LibraryMgr::LibraryMgr() = default;
LibraryMgr::~LibraryMgr() = default;

// Brings the manager back to its starting state: loaded libraries go, and waiting requests are
// dropped without their callbacks being called. The earlier stage stays when the params bring
// none.
void LibraryMgr::Init(const Value& params) {
    BaseMgr::Init(params);
    if (auto stage = params.get("stage").objectAs<platform::Stage>()) stage_ = stage;
    for (const std::string& name : libraries_.names()) libraries_.unload(name);
    requestsQueue_.clear();
    aggressiveGC_ = params.get("deviceManufacturer").asString().find("Android") != std::string::npos;
    // While this is false, Load only queues. It has to be reset before expansionCheck below, which
    // can settle the state within the same call when the videos are already there.
    expansionStateKnown_ = false;
    expansionEnabled_ = false;
    expansionZipFile_.reset();
    expansionEntries_.clear();
    extractVideoFrames_ = 0;

    // A host without this hook counts as needing no expansion file, so loading is open at once.
    if (host_.isExpansionFileNeeded && host_.isExpansionFileNeeded()) {
        auto& bus = GlobalEventMgr::GetInstance();
        // Both listeners go on before the check, because the check may show the sideloader, whose
        // answer arrives as one of these events.
        bus.addEventListener(SIDELOADER_COMPLETED, platform::Handler::of(this, &LibraryMgr::onSideloaderCompleted));
        bus.addEventListener(SIDELOADER_QUIT, platform::Handler::of(this, &LibraryMgr::onSideloaderQuit));
        expansionCheck();
    } else {
        expansionStateKnown_ = true;
    }
}

// --- loading -----------------------------------------------------------------

size_t LibraryMgr::Load(const Value& urlList, Handler onComplete, Callback callback, bool abortOnError) {
    Handlers handlers;
    if (onComplete) handlers[LoadEvent::COMPLETE].push_back(std::move(onComplete));
    return Load(urlList, std::move(handlers), std::move(callback), abortOnError);
}

// Queues the request and returns how many entries it holds. A null handler or callback is allowed
// in the other overload and here, and an empty list still gets its callback through startHead.
size_t LibraryMgr::Load(const Value& urlList, Handlers handlers, Callback callback, bool abortOnError) {
    Request request = requests_.make(data::RequestData::BINARY, urlList, std::move(handlers), std::move(callback),
                                     abortOnError, "packages");
    console("Memory before loading library: " + memoryText());
    size_t count = request->urlList.size();
    requestsQueue_.push_back(request);
    // Only a request that finds the queue empty starts it. With others ahead, nextEntry and
    // startHead reach it in turn; with the expansion state open, settleExpansion starts it.
    if (requestsQueue_.size() == 1 && expansionStateKnown_) startHead();
    return count;
}

// Starts the front entry of the front request and returns, since the result comes later and calls
// back here through nextEntry. Requests with no entries left are finished in the loop: callback
// first, then removal, then the next request.
void LibraryMgr::startHead() {
    while (!requestsQueue_.empty()) {
        Request request = requestsQueue_.front();
        if (!request->urlList.empty()) {
            loadEntry(request, request->urlList.front());
            return;
        }
        // The request stays at the head while its callback runs, so a Load made
        // there queues behind it.
        if (request->callback) request->callback(request->errorOccured);
        // The callback may have emptied the queue through Init, so the front is compared again
        // before popping; otherwise this could pop an empty queue or drop another request.
        if (!requestsQueue_.empty() && requestsQueue_.front() == request) requestsQueue_.pop_front();
    }
}

// Picks the first source that has the entry: embedded bytes, then the open expansion archive, then
// a file. The order matters, as a resource found earlier hides one with the same url in a later
// source.
void LibraryMgr::loadEntry(const Request& request, const data::RequestData::Entry& entry) {
    // Every source delivers later, from the loop, never inside the call that asked.
    if (auto embedded = EmbeddedResourcesMgr::GetInstance().GetResourceClass(entry.url)) {
        std::string bytes = *embedded;
        platform::callLater(
            1,
            [this, request, bytes, url = entry.url] {
                try {
                    complete(request,
                             platform::AssetPackage::fromZipBytes(platform::Bytes(bytes.begin(), bytes.end()), url));
                } catch (const std::exception& e) {
                    fail(request, LoadEvent::IO_ERROR, e.what());
                }
            },
            lifetime());
        return;
    }

    if (expansionEnabled_ && expansionZipFile_ && expansionZipFile_->has(entry.url)) {
        platform::callLater(
            1,
            [this, request, url = entry.url] {
                std::string error;
                // Init can close the archive between the has test above and this later call, so
                // the pointer is tested again. In that case the entry fails with an empty error
                // text.
                auto bytes = expansionZipFile_ ? expansionZipFile_->read(url, &error) : std::nullopt;
                if (!bytes) {
                    fail(request, LoadEvent::IO_ERROR, error);
                    return;
                }
                try {
                    complete(request,
                             platform::AssetPackage::fromZipBytes(platform::Bytes(bytes->begin(), bytes->end()), url));
                } catch (const std::exception& e) {
                    fail(request, LoadEvent::IO_ERROR, e.what());
                }
            },
            lifetime());
        return;
    }

    // Packages come from local files only.
    std::string why;
    // When no readable path comes back, why holds the reason, and it reaches the handlers as a
    // SECURITY_ERROR instead of an IO_ERROR.
    std::optional<std::string> readable = requests_.readablePath(entry.url, why);
    if (!readable) {
        platform::callLater(
            1, [this, request, why] { fail(request, LoadEvent::SECURITY_ERROR, why); }, lifetime());
        return;
    }
    const std::string& path = *readable;
    console("Load " + path);
    // The clock in milliseconds is put behind the path: "a/b.zip" at 1500 becomes
    // "a/b.zip?newfile=1500". The suffix is part of what PackageLoad is given, while the log line
    // shows the bare path.
    std::string address = path + "?newfile=" + std::to_string(static_cast<long long>(platform::nowMs()));
    // Joining with an absolute address discards packageRoot_, by the rules of the path operator,
    // so the root applies to relative paths only.
    fs::path file = packageRoot_.empty() ? fs::path(address) : fs::path(packageRoot_) / address;
    // Read on a thread of its own: a slow disk never holds up a frame.
    auto read = std::make_shared<platform::PackageLoad>(file.string());
    platform::callLater(
        1, [this, request, read] { finishRead(request, read); }, lifetime());
}

// Polls the read by scheduling itself again every kReadPollMs until it is ready, then reports it.
// The shared pointer in each scheduled call keeps the read alive between polls.
void LibraryMgr::finishRead(const Request& request, const std::shared_ptr<platform::PackageLoad>& read) {
    // In real time a read not done yet is looked at again soon; under a fake clock it is waited
    // for, so that a run repeats exactly.
    if (!read->ready() && !platform::TimeSource::clock().isFake()) {
        platform::callLater(
            kReadPollMs, [this, request, read] { finishRead(request, read); }, lifetime());
        return;
    }
    std::shared_ptr<platform::AssetPackage> package;
    try {
        package = read->take();
    } catch (const std::exception& e) {
        fail(request, LoadEvent::IO_ERROR, e.what());
        return;
    }
    // OPEN and PROGRESS are sent only after take has succeeded, so a failed read gives its error
    // event alone. Embedded and archive entries go straight to complete and send neither.
    LoadEvent open(LoadEvent::OPEN);
    data::ContentRequests::runHandlers(request, open, Value(request));
    // The whole package is read at once: one report of its full size.
    LoadEvent progress(LoadEvent::PROGRESS, read->fileSize(), read->fileSize());
    data::ContentRequests::runHandlers(request, progress, Value(request));
    complete(request, package);
}

// Takes in the package for the front entry of the request, tells the handlers and moves on. An
// empty list means there is no entry to finish, and front would be undefined on it.
void LibraryMgr::complete(const Request& request, std::shared_ptr<platform::AssetPackage> package) {
    if (request->urlList.empty()) return;
    const std::string name = request->urlList.front().name;
    // Registering comes before the handlers run, so a COMPLETE handler can already find the
    // package through GetLibrary or GetDefinitionFromLibrary.
    libraries_.add(name, package);
    // Filters are removed before any handler sees the content. Content that is not a container is
    // left as it is.
    if (auto content = package->content(); content && content->isContainer()) stripFilters(*content);
    LoadEvent event(LoadEvent::COMPLETE);
    data::ContentRequests::runHandlers(request, event, Value(std::make_shared<data::LibraryHandle>(name, package)));
    nextEntry(request, false);
}

// Reports the front entry as failed and moves on. Its url is logged before nextEntry, because
// finishing the head changes the list it is read from.
void LibraryMgr::fail(const Request& request, const std::string& kind, const std::string& why) {
    if (request->urlList.empty()) return;
    LoadEvent event(kind, 0, 0, why);
    data::ContentRequests::runHandlers(request, event, Value(request));
    console("ERROR: can't load file \"" + request->urlList.front().url + "\".");
    nextEntry(request, true);
}

void LibraryMgr::nextEntry(const Request& request, bool failed) {
    data::ContentRequests::finishHead(request, failed);
    // A request that is no longer at the front, for instance because Init cleared the queue while
    // its read was running, must not start the queue again.
    if (!requestsQueue_.empty() && requestsQueue_.front() == request) startHead();
}

// --- lookup and unload -------------------------------------------------------

std::shared_ptr<platform::AssetPackage> LibraryMgr::GetLibrary(const std::string& name) const {
    // The caller shares ownership, so a package held from here outlives Unload until that pointer
    // is released.
    return libraries_.get(name);
}

std::shared_ptr<platform::DisplayObject> LibraryMgr::GetLibraryContent(const std::string& name) const {
    auto package = libraries_.get(name);
    return package ? package->content() : nullptr;
}

// Loaded packages are asked before the program's own classes, so a package class hides a program
// class of the same name. The second parameter, unnamed here, plays no part in the search. If
// neither side knows the class, the answer carries just the class name.
data::SymbolClass LibraryMgr::GetDefinitionFromLibrary(const std::string& className, const std::string&) const {
    data::SymbolClass answer;
    answer.className = className;
    if (auto package = libraries_.findDefinition(className)) {
        answer.package = package;
        return answer;
    }
    if (programClasses_) answer.factory = programClasses_(className);
    return answer;
}

// Accepts a name, XML, a list or a record with a name, and reduces each form to single names by
// calling itself. A string is tested first, so it is taken as a library name and not parsed as
// XML. A list item of a wrong type throws midway, with the items before it already unloaded.
void LibraryMgr::Unload(const Value& names) {
    if (names.isString()) {
        if (unloadOne(names.stringRef())) memoryStep();
        return;
    }
    if (auto xml = Xml::from(names)) {
        // Names are gathered first because XML entries are unloaded last to first: elements a, b,
        // c go as c, b, a. Lists, by contrast, go in their own order.
        std::vector<std::string> list;
        for (pugi::xml_node child : xml->node().children())
            if (child.type() == pugi::node_element) list.push_back(child.attribute("name").as_string());
        for (auto it = list.rbegin(); it != list.rend(); ++it) Unload(Value(*it));
        memoryStep();
        return;
    }
    if (names.isList()) {
        for (const Value& item : names.list()->items()) Unload(item);
        // This comes on top of the step taken for each name: a list of two loaded names runs
        // memoryStep three times.
        memoryStep();
        return;
    }
    if (names.isRecord() && names.has("name")) {
        Unload(Value(names.get("name").asString()));
        memoryStep();
        return;
    }
    throw core::ArgumentError(kWrongNames);
}

// Returns false for an unknown name after logging it, which lets Unload skip the memory step when
// nothing was released.
bool LibraryMgr::unloadOne(const std::string& name) {
    if (!libraries_.get(name)) {
        LogError("Can't find loaded library with the name \"" + name + "\".");
        return false;
    }
    console("Unload " + name);
    libraries_.unload(name);
    return true;
}

void LibraryMgr::memoryStep() {
    // Memory goes back as soon as the last owner lets go; there is nothing more to collect.
    if (aggressiveGC_ && stage_) {
        stage_->setQuality("medium");
        // Several unloads can fall within one frame; the flag keeps them to a single listener,
        // while the quality is set to medium each time.
        if (!lowQualityPending_) {
            lowQualityPending_ = true;
            stage_->addEventListener(Event::ENTER_FRAME, platform::Handler::of(this, &LibraryMgr::onLowQualityFrame));
        }
        console("Stage quality now: " + stage_->quality());
    }
    console("Memory after unloading library: " + memoryText());
}

// Second half of memoryStep, run once on the next frame: it clears the flag so a later unload can
// register again, takes its own listener off and lowers the quality from medium to low.
void LibraryMgr::onLowQualityFrame(Event&) {
    lowQualityPending_ = false;
    if (!stage_) return;
    stage_->removeEventListener(Event::ENTER_FRAME, platform::Handler::of(this, &LibraryMgr::onLowQualityFrame));
    stage_->setQuality("low");
    console("Stage quality now: " + stage_->quality());
    console("Memory after GC: " + memoryText());
}

// --- expansion archive -------------------------------------------------------

void LibraryMgr::expansionCheck() {
    console("CheckExpansionFile");
    std::string path = host_.getMainObbExpansionFilePath ? host_.getMainObbExpansionFilePath() : std::string();
    console("Open main expansion obb at: " + path);
    std::string error;
    auto zip = path.empty() ? nullptr : platform::ZipArchive::fromFile(path, &error);
    if (!zip) {
        // The archive's name goes with the error: the line before may be far up the log.
        console(
            "expansion zip not available, error: " +
            (path.empty() ? std::string("no path") : "\"" + path + "\": " + (error.empty() ? "not readable" : error)));
        // Without an archive the expansion state stays unknown and queued requests keep waiting.
        // The way on is the sideloader's completed event, which leads to another check, or its
        // quit event, which closes the player.
        if (host_.showSideloader) host_.showSideloader();
        return;
    }
    // The names are read before the next line moves the pointer away and leaves zip empty.
    expansionEntries_ = zip->names();
    expansionZipFile_ = std::move(zip);
    expansionEnabled_ = true;
    console("expansion zip loaded");
    videoStep();
}

std::string LibraryMgr::storageFolder() const {
    return host_.getExternalStoragePath ? host_.getExternalStoragePath() : std::string();
}

// Pairs each video name with its folder inside the archive: "intro" stands for
// "basegame/res/videos/intro.mp4" there. On the device all videos lie in one flat folder, so a
// name must not occur in both lists.
std::vector<std::pair<std::string, std::string>> LibraryMgr::videoEntries() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& n : baseVideoName()) out.emplace_back(n, "basegame/res/videos/");
    for (const auto& n : brimwaldVideoName()) out.emplace_back(n, "Brimwald/res/videos/");
    return out;
}

void LibraryMgr::videoStep() {
    // The names are fixed and plain; only they (never an archive entry's path) make a file name.
    const fs::path folder = storageFolder();
    bool missing = false;
    std::error_code ec;
    // Presence of the final name is the whole test, which works because extractVideos gives a file
    // that name only after checking its size. A lookup error sets ec and counts as missing instead
    // of throwing.
    for (const auto& [name, dir] : videoEntries())
        if (!fs::exists(folder / (name + ".mp4"), ec)) {
            missing = true;
            break;
        }
    if (!missing) {
        console("Videos already extracted");
        settleExpansion();
        return;
    }
    console("Videos need extraction");
    showPleaseWait();
    // With a stage the pass waits for onExtractFrame to count frames from zero; without one there
    // is no text to show and it runs at once.
    extractVideoFrames_ = 0;
    if (stage_) stage_->addEventListener(Event::ENTER_FRAME, platform::Handler::of(this, &LibraryMgr::onExtractFrame));
    else extractVideos();
}

std::string LibraryMgr::pleaseWaitText() const {
    const std::string& language = XmlMgr::GetInstance().localizationPrefix();
    if (language == "FR/") return "Veuillez patienter...";
    if (language == "DE/") return "Bitte warten...";
    return "Please wait...";
}

void LibraryMgr::showPleaseWait() {
    if (!stage_) return;
    auto field = std::make_shared<platform::TextField>();
    field->setName("pleaseWait");
    platform::TextFormat format;
    format.size = 40;
    format.bold = true;
    format.color = 0xFFFFFF;
    format.align = platform::TextFormatAlign::Center;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(pleaseWaitText());
    field->setWidth(stage_->stageWidth());
    field->setHeight(50);
    // Centres the line vertically, and needs the text set first because it uses the measured
    // height: a stage 720 high and text 48 high give 360 - 24 = 336.
    field->setPosition(0, stage_->stageHeight() / 2.0 - field->textHeight() / 2.0);
    stage_->addChild(field);
    pleaseWaitTextField_ = field;
}

void LibraryMgr::onExtractFrame(Event&) {
    console("onExtractVideos, counter: " + std::to_string(extractVideoFrames_));
    // Two frames first, so the wait text is on screen before the long pass.
    if (extractVideoFrames_++ < 2) return;
    // Calls with the counter at 0 and 1 have returned above; the third, at 2, gets here. Taking
    // the listener off keeps the extraction to one run.
    if (stage_)
        stage_->removeEventListener(Event::ENTER_FRAME, platform::Handler::of(this, &LibraryMgr::onExtractFrame));
    extractVideos();
}

// Copies the missing videos from the archive to storage in one blocking pass. A video that fails
// is logged and skipped, and the queue is released at the end all the same; its final name stays
// absent, so a later videoStep tries it again.
void LibraryMgr::extractVideos() {
    const fs::path folder = storageFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const auto& [name, dir] : videoEntries()) {
        const fs::path target = folder / (name + ".mp4");
        if (fs::exists(target, ec)) continue;
        const std::string entry = dir + name + ".mp4";
        console("extract " + target.string());
        // A size is known only when the archive is open and has the entry, which is why the read
        // below uses the pointer without another test.
        auto expected = expansionZipFile_ ? expansionZipFile_->size(entry) : std::nullopt;
        if (!expected) {
            console("Video not found in expansion file: " + entry);
            continue;
        }
        std::string error;
        auto bytes = expansionZipFile_->read(entry, &error);
        // A half-written video must never pass for a whole one: write aside, check, then rename.
        const fs::path part = folder / (name + ".mp4.part");
        bool ok = bytes && bytes->size() == *expected;
        if (ok) {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
            // Closing flushes the buffered bytes, so the stream state and the file size checked
            // next cover the whole write, a full disk included.
            out.close();
            ok = out.good() && fs::file_size(part, ec) == *expected && !ec;
        }
        if (ok) fs::rename(part, target, ec);
        // When ok is true, ec holds the outcome of the rename just made, so this catches a failed
        // read, write or rename alike, and the partial file is removed.
        if (!ok || ec) {
            fs::remove(part, ec);
            console("ERROR: can't extract video \"" + entry + "\"" + (error.empty() ? "" : ": " + error) + ".");
        }
    }
    if (pleaseWaitTextField_ && pleaseWaitTextField_->parent())
        pleaseWaitTextField_->parent()->removeChild(pleaseWaitTextField_.get());
    pleaseWaitTextField_.reset();
    console("Videos extraction completed");
    settleExpansion();
}

// Opens the gate that Load checks and starts what has queued up meanwhile. The flag is set first,
// so a Load made from a callback during startHead sees the settled state.
void LibraryMgr::settleExpansion() {
    expansionStateKnown_ = true;
    if (!requestsQueue_.empty()) startHead();
}

// With a stage, the new check waits for the next frame instead of running inside the sideloader's
// event.
void LibraryMgr::onSideloaderCompleted(Event&) {
    console("onSideloaderCompleted");
    if (stage_) stage_->addEventListener(Event::ENTER_FRAME, platform::Handler::of(this, &LibraryMgr::onCheckFrame));
    else expansionCheck();
}

void LibraryMgr::onCheckFrame(Event&) {
    if (stage_) stage_->removeEventListener(Event::ENTER_FRAME, platform::Handler::of(this, &LibraryMgr::onCheckFrame));
    // An archive can be open while the state is still unknown, during video extraction; testing
    // both flags prevents opening it again and starting a second pass.
    if (!expansionStateKnown_ && !expansionEnabled_) expansionCheck();
}

void LibraryMgr::onSideloaderQuit(Event&) {
    console("onSideloaderQuit");
    PlayerInteractionMgr::GetInstance().ClosePlayer();
}

std::string LibraryMgr::GetNativeVideoPath(const std::string& path) const {
    if (!expansionEnabled_) return path;
    std::string file = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (file.empty() || file == "." || file == "..") return path;
    return "file://" + (fs::path(storageFolder()) / file).string();
}

}  // namespace sdk::managers
