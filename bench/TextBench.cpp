// Text field costs: laying out a wrapped paragraph after a text change (what a
// caption or dialog update pays once), and drawing an unchanged field (what
// every frame pays), and a keystroke into a focused input field with its redraw.

#include <benchmark/benchmark.h>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/input/KeyCodes.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

// Holds accented letters that take more than one byte in UTF-8, and is far too long for one line
// at the width of 300 set below, so it has to wrap.
const char* kParagraph =
    "Le manoir était silencieux depuis des années. Über der Tür hing ein Schlüssel, "
    "und hinter den Fenstern flackerte ein Licht, das niemand erklären konnte.";

// Shared by the layout and draw cases, so both measure the same wrapped format. The text is left
// to the caller.
std::shared_ptr<TextField> paragraphField() {
    auto f = DisplayObject::create<TextField>();
    f->setWordWrap(true);
    f->setMultiline(true);
    f->setWidth(300);
    f->setAutoSize(TextFieldAutoSize::Left);
    TextFormat t;
    t.size = 18;
    t.leading = -3;
    f->setDefaultTextFormat(t);
    return f;
}

void BM_TextLayoutAfterChange(benchmark::State& state) {
    auto f = paragraphField();
    int i = 0;
    for (auto _ : state) {
        // The growing number makes each text differ from the one before, so setText never receives
        // the same string twice running. Reading textHeight keeps the layout result in use.
        f->setText(std::string(kParagraph) + std::to_string(i++));
        benchmark::DoNotOptimize(f->textHeight());
    }
}
BENCHMARK(BM_TextLayoutAfterChange);

void BM_TextDrawUnchanged(benchmark::State& state) {
    auto root = DisplayObject::create<Sprite>();
    auto f = paragraphField();
    // Set once before the loop; the iterations only draw.
    f->setText(kParagraph);
    root->addChild(f);
    BitmapData target(320, 200, true, 0);
    for (auto _ : state) Renderer::draw(*root, target);
}
BENCHMARK(BM_TextDrawUnchanged);

void BM_InputFieldKeystroke(benchmark::State& state) {
    auto stage = std::make_shared<Stage>(320, 60);
    InputRouter input(*stage);
    auto f = DisplayObject::create<TextField>();
    f->setType(TextFieldType::Input);
    f->setWidth(300);
    f->setHeight(40);
    TextFormat t;
    t.size = 28;
    f->setDefaultTextFormat(t);
    f->setText("Zoë Müller");
    stage->addChild(f);
    // textInput and keyDown name no target, so the field needs the focus before the first key.
    stage->setTextFocus(f.get());
    BitmapData target(320, 60, true, 0);
    for (auto _ : state) {
        // Typing and then deleting one letter brings the field back to "Zoë Müller", so the text
        // does not grow with the iteration count. One iteration therefore covers two edits and two
        // draws.
        input.textInput("ß");
        Renderer::draw(*stage, target);
        input.keyDown(KeyCodes::BACKSPACE);
        Renderer::draw(*stage, target);
    }
}
BENCHMARK(BM_InputFieldKeystroke);

}  // namespace
