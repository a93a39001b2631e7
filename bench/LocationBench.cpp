// The location engine's two costly moments, on a fake clock (the package arrives on the next
// due call, not after a real wait):
//   opening: a location of 100 items from the room list to its attached view, as the game
//            does it: the room list read, every work-queue request run (item set-up and load
//            batches, the record read), the push, the package's arrival and the view made.
//            Counters: the longest single step of it (a work-queue request, the flow's start or
//            a due call, the package's arrival among them) and the number of steps.
//   by size: the opening of 10, 100 and 1000 items until it is done, each step timed alone,
//            beside its floor: the same package's scene built and as many clips looked up and
//            listeners added by hand.
//   closing: the autosave of one location close that writes the profile's record, its
//            inventory and 30 location records (the closing one and 29 queued), all changed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "basegame/script/managers/GameUsersMgr.h"
#include "platform/core/LogSink.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/store/RecordDatabase.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/OpenLocations.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/items/ItemClasses.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/support/Packages.h"

namespace {

namespace fs = std::filesystem;
using puzzleAdventure::data::FullSave;
using puzzleAdventure::data::ItemData;
using puzzleAdventure::data::LocationData;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::tools::OnFrameFuncCaller;

constexpr const char* kItemClass = "puzzleAdventure.items.InteractiveItem";

std::string roomFile(const std::vector<std::string>& items) {
    std::string xml = "<items><items>";
    for (const auto& name : items) xml += "<item name=\"" + name + "\" class=\"" + kItemClass + "\"/>";
    return xml + "</items></items>";
}

std::vector<std::string> itemNames(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

/// The managers of a running game over a fake clock, its packages and records in a scratch
/// folder; taken down whole however far a benchmark got, so the next one starts from nothing.
class Game {
public:
    explicit Game(const char* name)
        : dir_(fs::temp_directory_path() / ("hopa-location-bench-" + std::to_string(::getpid()) + "-" + name)) {
        platform::LogSink::setConsoleEcho(false);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        sdk::core::SingleInstances::dropAllForTesting();
        platform::TimeSource::install(&clock_, &scheduler_);
        stage_ = std::make_shared<platform::Stage>(1024, 768);
        auto root = std::make_shared<platform::Sprite>();
        root->setName("root");
        stage_->addChild(root);
        platform::Value params = platform::Value::newRecord();
        params.set("stage", stage_);
        params.set("cursorContainerParent", root);
        params.set("contextMenuHolder", stage_);
        params.set("config", sdk::data::Xml::parse(R"(<params><variables>
            <dialogsContainerSize width="1280" height="800"/><defaultFrameRate value="25"/>
            <useNativeCursors value="true"/></variables></params>)"));
        sdk::managers::MgrContainer::GetInstance().Init(params);
        auto& players = *sdk::managers::MgrContainer::GetInstance().GetPlayerInteractionMgr();
        players.setConsoleLogOutput([](const std::string&) {});
        players.setRecordDatabasePath(recordsPath());
        sdk::core::ClassRegistry::instance().add(LocationBase::CLASS_NAME,
                                                 [] { return std::make_shared<LocationBase>(); });
        puzzleAdventure::items::registerItemClasses();
        basegame::script::managers::GameUsersMgr::GetInstance().AddUser("player");
        sdk::managers::LibraryMgr::GetInstance().setPackageRoot(dir_.string());
        stage_->addChild(layer);
    }
    ~Game() {
        if (GameFlowMgr::exists()) GameFlowMgr::getInstance().destroy();
        puzzleAdventure::data::OpenLocations::reset();
        sdk::core::SingleInstances::dropAllForTesting();
        platform::TimeSource::install(nullptr, nullptr);
        platform::LogSink::setConsoleEcho(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void writePackage(const std::string& name, const std::vector<std::string>& clips) const {
        fs::create_directories(dir_ / name);
        std::ofstream(dir_ / name / "package.xml", std::ios::binary) << test::scenePackage(name, clips);
    }
    static void put(const std::string& name, const std::string& text) {
        sdk::managers::DataMgr::GetInstance().SetData(name, sdk::data::Xml::parse(text));
    }
    static std::shared_ptr<sdk::data::Xml> roomList() {
        return sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig"));
    }
    /// Runs the due calls until `done`; false when nothing more is due first. `each`, when
    /// given, runs each call (to time it).
    using Step = std::function<void(const std::function<void()>&)>;
    bool runUntil(const std::function<bool()>& done, const Step& each = nullptr) {
        for (int calls = 0; !done(); ++calls) {
            if (scheduler_.empty() || calls == 100000) return false;
            clock_.set(scheduler_.nextDue());
            const auto call = [this] { scheduler_.runNext(clock_.nowMs()); };
            if (each) each(call);
            else call();
        }
        return true;
    }
    /// Runs the next due call; false when nothing is due.
    bool runNextDue() {
        if (scheduler_.empty()) return false;
        clock_.set(scheduler_.nextDue());
        scheduler_.runNext(clock_.nowMs());
        return true;
    }
    /// A fresh registry: the last game's locations gone and the package dropped.
    static void endGame(const std::string& package) {
        if (GameFlowMgr::exists()) GameFlowMgr::getInstance().destroy();
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        if (libraries.GetLibrary(package)) libraries.Unload(platform::Value(package));
    }

    std::string recordsPath() const { return (dir_ / "records.db").string(); }

    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();

private:
    fs::path dir_;
    platform::FakeClock clock_;
    platform::Scheduler scheduler_;
    std::shared_ptr<platform::Stage> stage_;
};

bool viewAttached(const std::string& id) {
    auto room = GameFlowMgr::exists() ? GameFlowMgr::getInstance().getRoom(id) : nullptr;
    return room && room->getView();
}

void BM_OpenLocation100Items_FromPackage(benchmark::State& state) {
    constexpr int kItems = 100;
    const std::string id = "study";
    Game game("open");
    const auto items = itemNames("thing", kItems);
    game.writePackage(id, items);
    Game::put(id, roomFile(items));
    Game::put("gameConfig", "<rooms default=\"" + id + "\"><room id=\"" + id + "\" swfPath=\"" + id + "\" class=\"" +
                                LocationBase::CLASS_NAME + "\"/></rooms>");
    OnFrameFuncCaller& queue = OnFrameFuncCaller::getInstance();
    double longestMs = 0;
    size_t steps = 0;
    bool opened = true;
    for (auto _ : state) {
        state.PauseTiming();
        Game::endGame(id);
        puzzleAdventure::tools::UniqueIDGenerator::clearIds();
        // The profile is read before the loading screen builds the rooms.
        auto record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
        record->load();
        state.ResumeTiming();

        queue.addRequest([record] { GameFlowMgr::getInstance().parseParams(Game::roomList(), record); });
        steps = 0;
        const Game::Step timed = [&](const std::function<void()>& work) {
            const auto from = std::chrono::steady_clock::now();
            work();
            longestMs = std::max(
                longestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
            ++steps;
        };
        while (queue.size() > 0) timed([&queue] { queue.step(); });
        timed([&game] { GameFlowMgr::getInstance().startFlow(game.layer); });
        opened = game.runUntil([&id] { return viewAttached(id); }, timed) && opened;
    }
    state.counters["longestFrameMs"] = longestMs;
    state.counters["steps"] = static_cast<double>(steps);
    size_t bound = 0;
    if (auto room = GameFlowMgr::exists() ? GameFlowMgr::getInstance().getRoom(id) : nullptr)
        for (const auto& item : room->getItemsArrInstant()) bound += item->content() ? 1 : 0;
    if (!opened) state.SkipWithError("the view was not attached");
    else if (bound != kItems) state.SkipWithError("not every item found its clip");
    Game::endGame(id);
}
BENCHMARK(BM_OpenLocation100Items_FromPackage)->Unit(benchmark::kMillisecond);

void BM_LocationCloseAutosave30Records(benchmark::State& state) {
    constexpr int kLocations = 30;
    constexpr int kItems = 6;
    Game game("close");
    std::vector<std::string> ids = itemNames("room", kLocations);
    std::string list = "<rooms default=\"" + ids[0] + "\">";
    for (const auto& id : ids) {
        list += "<room id=\"" + id + "\" swfPath=\"" + id + "\" class=\"" + LocationBase::CLASS_NAME + "\"/>";
        Game::put(id, roomFile(itemNames(id + "item", kItems)));
    }
    Game::put("gameConfig", list + "</rooms>");
    game.writePackage(ids[0], itemNames(ids[0] + "item", kItems));

    puzzleAdventure::tools::UniqueIDGenerator::clearIds();
    auto record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
    record->load();
    auto& flow = GameFlowMgr::getInstance();
    flow.parseParams(Game::roomList(), record);
    for (OnFrameFuncCaller& queue = OnFrameFuncCaller::getInstance(); queue.size() > 0;) queue.step();
    std::vector<GameFlowMgr::Location> rooms;
    for (const auto& id : ids) rooms.push_back(flow.getRoom(id));
    const GameFlowMgr::Location& closing = rooms[0];

    // Every record changed, and the others queued as a close-up queues the rooms it changed.
    auto change = [&](int round) {
        record->setGameTime(round);
        for (const auto& room : rooms) {
            room->getSaveData()->setVisited(round % 2 == 0);
            for (const auto& item : room->ownItems())
                static_cast<ItemData&>(room->getSaveData()->getItemData(item->getClipName(), nullptr))
                    .setFound(round % 2 == 0);
        }
        flow.clearLocationsToSave();
        for (size_t i = 1; i < rooms.size(); ++i) flow.addLocationToSave(rooms[i]);
    };
    auto reopen = [&] {
        // The last close's fade-out is no part of the next round.
        if (auto view = closing->getView(); view && !closing->isOpen()) view->onCloseAnimFinished();
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        if (libraries.GetLibrary(ids[0])) libraries.Unload(platform::Value(ids[0]));
        if (flow.getOpenLocations().empty()) {
            if (flow.getLocationLayer()) flow.setActiveRoom(ids[0]);
            else flow.startFlow(game.layer);
        }
        return game.runUntil([&] { return closing->isOpen(); });
    };

    int round = 0;
    bool ready = reopen();
    if (ready) {
        change(++round);
        closing->closeView();  // the database made, the first texts stored
    }
    for (auto _ : state) {
        state.PauseTiming();
        ready = ready && reopen();
        change(++round);
        state.ResumeTiming();
        closing->closeView();
    }

    // Read back through a fresh profile record: each one as the last close left it.
    int stored = 0;
    if (auto db = platform::RecordDatabase::openExisting(game.recordsPath()))
        stored += db->read("settings0", FullSave::SN_INVENTORY) ? 1 : 0;
    {
        FullSave check(FullSave::MODE_FULL, 0, false);
        check.load();
        stored += check.getGameTime() == round ? 1 : 0;
        for (const auto& room : rooms) {
            LocationData* data = check.getLocationData(room->getId(), [] { return std::make_unique<LocationData>(); });
            std::vector<ItemData*> found;
            for (const auto& item : room->ownItems())
                found.push_back(&static_cast<ItemData&>(
                    data->getItemData(item->getClipName(), [] { return std::make_unique<ItemData>(); })));
            data->load();
            bool same = data->isVisited() == (round % 2 == 0);
            for (ItemData* item : found) same = same && item->getFound() == (round % 2 == 0);
            stored += same ? 1 : 0;
        }
        check.destroy();
    }
    state.counters["records"] = stored;
    if (!ready) state.SkipWithError("the closing location did not open");
    else if (stored != 2 + kLocations) state.SkipWithError("not every record was stored");
    Game::endGame(ids[0]);
}
BENCHMARK(BM_LocationCloseAutosave30Records)->Unit(benchmark::kMillisecond);

// Opening by size: a location of 10, 100 or 1000 items, built from the room list as the game's
// start builds it (untimed), then opened from its push until its opening is done (its package
// read, the scene built, the view attached and shown, the work queue empty), every work-queue
// step and due call timed alone. Counters: the longest of them in a round, the median over the
// rounds (one slow round on a busy machine does not make it), and the longest of the first
// round, whose first rasters and allocations nothing has warmed; and, untimed, the longest step
// of its close (the autosave and the listeners taken down). Its floor is BM_OpenLocationFloor at
// the same size.
void BM_OpenLocationBySize(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    const std::string id = "study";
    Game game(("size" + std::to_string(items)).c_str());
    const auto names = itemNames("thing", items);
    game.writePackage(id, names);
    Game::put(id, roomFile(names));
    Game::put("gameConfig", "<rooms default=\"" + id + "\"><room id=\"" + id + "\" swfPath=\"" + id + "\" class=\"" +
                                LocationBase::CLASS_NAME + "\"/></rooms>");
    OnFrameFuncCaller& queue = OnFrameFuncCaller::getInstance();
    double longestMs = 0;
    std::vector<double> longestOfRounds, closeLongestOfRounds;
    size_t bound = 0;
    auto timed = [&longestMs](const std::function<void()>& step) {
        const auto from = std::chrono::steady_clock::now();
        step();
        longestMs = std::max(
            longestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
    };
    bool opened = true;
    for (auto _ : state) {
        state.PauseTiming();
        Game::endGame(id);
        puzzleAdventure::tools::UniqueIDGenerator::clearIds();
        auto record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
        record->load();
        queue.addRequest([record] { GameFlowMgr::getInstance().parseParams(Game::roomList(), record); });
        while (queue.size() > 0) queue.step();
        longestMs = 0;
        state.ResumeTiming();

        timed([&game] { GameFlowMgr::getInstance().startFlow(game.layer); });
        // A frame runs one queued request; the due calls between them are the clock's.
        bool stuck = false;
        while (!stuck && !(viewAttached(id) && queue.size() == 0)) {
            if (queue.size() > 0) timed([&queue] { queue.step(); });
            else timed([&game, &stuck] { stuck = !game.runNextDue(); });
        }
        opened = !stuck && opened;
        longestOfRounds.push_back(longestMs);

        // Its close, untimed in the total: every step until the view is gone, the autosave and
        // the thousands of listeners taken down among them.
        state.PauseTiming();
        bound = 0;
        if (auto room = GameFlowMgr::getInstance().getRoom(id))
            for (const auto& item : room->getItemsArrInstant()) bound += item->content() ? 1 : 0;
        longestMs = 0;
        if (auto room = GameFlowMgr::getInstance().getRoom(id); room && room->isOpen()) {
            timed([&room] { room->closeView(); });
            for (bool more = true; more && viewAttached(id);) {
                if (queue.size() > 0) timed([&queue] { queue.step(); });
                else timed([&game, &more] { more = game.runNextDue(); });
            }
        }
        closeLongestOfRounds.push_back(longestMs);
        state.ResumeTiming();
    }
    const double firstRound = longestOfRounds.empty() ? 0 : longestOfRounds.front();
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    state.counters["longestStepMs"] = median(longestOfRounds);
    state.counters["firstRoundLongestStepMs"] = firstRound;
    state.counters["closeLongestStepMs"] = median(closeLongestOfRounds);
    if (!opened) state.SkipWithError("the view was not attached");
    else if (bound != static_cast<size_t>(items)) state.SkipWithError("not every item found its clip");
    Game::endGame(id);
}
BENCHMARK(BM_OpenLocationBySize)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The floor of an opening: the same package read and its scene built, each item's clip looked up
// by its name and its five listeners of shared sources (the story state, the difficulty, the hint
// bar's two, the drop) added to one source, with nothing of the location engine.
void BM_OpenLocationFloor(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    const std::string id = "study";
    Game game(("floor" + std::to_string(items)).c_str());
    const auto names = itemNames("thing", items);
    game.writePackage(id, names);
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    size_t found = 0;
    std::unique_ptr<platform::EventDispatcher> source;
    std::vector<platform::Handler> handlers;
    for (auto _ : state) {
        state.PauseTiming();
        // The last round's scene and listeners go outside the timing.
        if (libraries.GetLibrary(id)) libraries.Unload(platform::Value(id));
        source = std::make_unique<platform::EventDispatcher>();
        handlers.clear();
        handlers.reserve(5 * names.size());
        state.ResumeTiming();

        libraries.Load(platform::record({{"name", id}, {"url", id}}));
        game.runUntil([&] { return libraries.GetLibrary(id) != nullptr; });
        auto scene = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(libraries.GetLibraryContent(id));
        auto room = scene ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room"))
                          : nullptr;
        found = 0;
        for (const auto& name : names) {
            found += room && room->getChildByName(name) ? 1 : 0;
            for (const char* type : {"stateChanged", "difficultyChanged", "hintShown", "hintHidden", "itemDrop"}) {
                handlers.push_back(platform::Handler::fn([](platform::Event&) {}));
                source->addEventListener(type, handlers.back());
            }
        }
    }
    if (found != names.size()) state.SkipWithError("not every clip was found");
    if (libraries.GetLibrary(id)) libraries.Unload(platform::Value(id));
}
BENCHMARK(BM_OpenLocationFloor)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
