// A strategy-guide page as the guide composes it on every opening: four paragraphs in two
// columns around three floated pictures, with the text layer measuring every word, and the
// same page opened again (nothing is cached between openings but the words of one).

#include <benchmark/benchmark.h>

#include "platform/display/Shape.h"
#include "platform/text/TextFlow.h"

using namespace platform;

namespace {

const char* kParagraphs[] = {
    "The story begins in the cable car. Take the gem from the seat and look at the door.",
    "Open the close-up of the door and use the plumb line on the latch; the latch gives way at once.",
    "Leave the car for the porch once the door swings open. On the porch, take the door hook from "
    "the bench and put it in the hallway door, which then opens to the stairs.",
    "In the hallway, tap the portrait to hear a remark, then climb to the landing, where a lamp waits "
    "behind the curtain."};

std::vector<FlowParagraph> page() {
    std::vector<FlowParagraph> out;
    for (int i = 0; i < 3; ++i) {
        auto shape = DisplayObject::create<Shape>();
        shape->graphics().beginFill(0x8c5a3c, 1);
        shape->graphics().drawRect(0, 0, 120, 80);
        auto picture = std::make_shared<InlinePicture>();
        picture->source = shape;
        picture->side = i == 1 ? FloatSide::End : FloatSide::Start;
        picture->paddingRight = 20;
        picture->paddingBottom = 10;
        out.push_back({{}, picture});
    }
    for (const char* text : kParagraphs) out.insert(out.begin() + 1, FlowParagraph{{FlowRun{text}}, nullptr});
    return out;
}

void BM_GuidePageComposition(benchmark::State& state) {
    FlowFormat format;
    format.fontFamily = "Segoe Print";
    format.bold = true;
    format.fontSize = 14;
    format.firstLineIndent = 35;
    TextFlow flow(format, {785, 480, 2, 120});
    auto area = DisplayObject::create<Sprite>();
    for (auto _ : state) {
        auto paragraphs = page();
        benchmark::DoNotOptimize(flow.compose(paragraphs, *area).lines.size());
    }
}
BENCHMARK(BM_GuidePageComposition)->Unit(benchmark::kMillisecond);

}  // namespace
