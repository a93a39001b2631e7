// Reading documents the way a loading phase does, with what hostile content can
// make of them: a loading phase that lists thousands of documents from the resource
// archive (cut at the loader's bound; the progress reports cost the same each), and
// a string-table text of 10 MB shown in a text field (cut at the lookup's bound).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "basegame/script/utils/Strings.h"
#include "platform/archive/ZipArchive.h"
#include "platform/archive/ZipWriter.h"
#include "platform/core/FileRead.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/TimeSource.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/utils/loaders/ResourceLoader.h"

namespace {

std::shared_ptr<platform::ZipArchive> archiveOf(size_t documents) {
    std::map<std::string, platform::Bytes> entries;
    const std::string text = "<d/>";
    for (size_t i = 0; i < documents; ++i)
        entries["many/d" + std::to_string(i) + ".xml"] = platform::Bytes(text.begin(), text.end());
    const std::string path =
        (std::filesystem::temp_directory_path() / ("hopa-bench-" + std::to_string(documents) + ".zip")).string();
    platform::writeZip(path, entries);
    auto bytes = platform::readFileBytes(path);
    std::filesystem::remove(path);
    return std::shared_ptr<platform::ZipArchive>(platform::ZipArchive::fromBytes(std::move(*bytes)));
}

// Listed documents, loaded from the archive on a fake clock until the phase completes.
void BM_LoadingPhaseOfManyDocuments(benchmark::State& state) {
    const size_t count = static_cast<size_t>(state.range(0));
    platform::FakeClock clock;
    platform::Scheduler scheduler;
    platform::TimeSource::install(&clock, &scheduler);
    sdk::managers::LogMgr::GetInstance().setMode(sdk::managers::LogMgr::LOG_MODE_NONE);
    auto& xml = sdk::managers::XmlMgr::GetInstance();
    xml.Init(platform::record({{"zip", archiveOf(count)}}));
    std::string list = "<xmls>";
    for (size_t i = 0; i < count; ++i)
        list += "<xml name=\"d" + std::to_string(i) + "\" url=\"many/d" + std::to_string(i) + ".xml\"/>";
    auto xmls = platform::Value(sdk::data::Xml::parse(list + "</xmls>"));
    size_t loaded = 0;
    for (auto _ : state) {
        sdk::utils::loaders::ResourceLoader loader(platform::Value::newList(), xmls);
        while (!loader.completed() && !scheduler.empty()) {
            clock.set(scheduler.nextDue());
            scheduler.runNext(clock.nowMs());
        }
        loaded = loader.totalFilesCount();
    }
    state.counters["loaded"] = static_cast<double>(loaded);
    platform::TimeSource::install(nullptr, nullptr);
}
BENCHMARK(BM_LoadingPhaseOfManyDocuments)->Arg(500)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// One string of the table, looked up and laid out in a text field.
void BM_HugeStringTableTextInATextField(benchmark::State& state) {
    sdk::managers::LogMgr::GetInstance().setMode(sdk::managers::LogMgr::LOG_MODE_NONE);
    std::string text;
    while (text.size() < static_cast<size_t>(state.range(0))) text += "word ";
    sdk::managers::DataMgr::GetInstance().SetData("strings",
                                                  sdk::data::Xml::parse("<s><m><big>" + text + "</big></m></s>"));
    for (auto _ : state) {
        platform::TextField field;
        field.setWidth(600);
        field.setWordWrap(true);
        field.setText(basegame::script::utils::getString("m", "big"));
        benchmark::DoNotOptimize(field.textHeight());
    }
}
BENCHMARK(BM_HugeStringTableTextInATextField)
    ->Arg(1000)
    ->Arg(16 * 1024)
    ->Arg(10 * 1024 * 1024)
    ->Unit(benchmark::kMillisecond);

}  // namespace
