// Loading one stored record with many keys: the record text read, then filled
// into a value tree, as a profile's record is at the start of a game. The time a
// key should stay flat as the count grows; past the bound the rest are left out.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Value.h"
#include "sdk/utils/RecordText.h"
#include "sdk/utils/RecordTree.h"

namespace {

std::string recordText(size_t keys) {
    std::string text = "<data";
    for (size_t i = 0; i < keys; ++i) text += " k" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    return text + "/>";
}

void BM_LoadRecordWithManyKeys(benchmark::State& state) {
    const std::string text = recordText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        auto doc = sdk::utils::RecordText::read(text);
        platform::Value target = platform::Value::newRecord();
        sdk::utils::RecordTree::fill(doc->document_element(), target, [](const std::string&) {});
        benchmark::DoNotOptimize(target.record()->size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadRecordWithManyKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
