/*
 * Exercises a text field wrapper that leaves the editing to a separate native input. Tests set
 * font, border and width first and then add the wrapper to the stage, because layout and
 * attachment happen there and not before. Typing and focus then run from the input router into the
 * native input, whose events reach listeners registered on the wrapper. Freezing swaps the live
 * input for a bitmap child, and unfreezing swaps it back. Leaving the stage disposes the input for
 * good, so one field serves one stay on the stage.
 */
#include "sdk/ui/controls/NativeText.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/LogSink.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/input/InputRouter.h"
#include "platform/input/KeyCodes.h"
#include "sdk/events/InputTextFieldEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

using namespace sdk::ui::controls;
using platform::DisplayObject;
using platform::Event;
using platform::Handler;

namespace {

// The numbers return in the expectations: (100, 50) is the viewport's origin without a border, and
// 300 the width it is computed from. The field is not on the stage yet, so callers can still
// change settings before the first layout.
std::shared_ptr<NativeText> nameField(unsigned border = 0) {
    auto t = DisplayObject::create<NativeText>();
    t->setFontSize(28);
    t->setBorderThickness(border);
    t->setWidth(300);
    t->setPosition(100, 50);
    return t;
}

// Types through the router as the keyboard would.
void key(platform::InputRouter& in, unsigned code) {
    // Press and release are both sent, since keyUp listeners and the closing on Enter depend on
    // the release.
    in.keyDown(code, platform::KeyCodes::charCode(code, false));
    in.keyUp(code, platform::KeyCodes::charCode(code, false));
}

}  // namespace

TEST(NativeText, HeightAndViewportFollowTheFontAndTheBorder) {
    test::Framework fw;
    for (unsigned border : {0u, 2u}) {
        SCOPED_TRACE(border);
        auto t = nameField(border);
        fw.stage->addChild(t);
        double h = t->fontHeight();
        EXPECT_GT(h, 28);
        // The border counts on both sides, 4 is added and the fraction dropped: with h at 32.6, a
        // border of 2 gives floor(32.6 + 4 + 4) = 40.
        EXPECT_EQ(t->height(), std::floor(h + 2 * border + 4));
        platform::Rectangle vp = t->viewPort();
        // The border moves the origin in by its thickness but takes 2.5 times that from the width:
        // border 2 gives (102, 52) and round(300 − 5) = 295. The viewport's height depends on the
        // font alone.
        EXPECT_EQ(vp, (platform::Rectangle{100.0 + border, 50.0 + border, std::round(300 - 2.5 * border),
                                           std::round(2 * h - 28)}));
        // The input shows at the viewport, which is (border, border) inside the wrapper.
        const auto& field = *t->nativeInput().field();
        EXPECT_EQ(field.parent(), t.get());
        EXPECT_EQ(field.x(), border);
        EXPECT_EQ(field.boxWidth(), vp.width);
        EXPECT_EQ(field.boxHeight(), vp.height);
        // Moving the wrapper moves the viewport along.
        t->setX(120);
        EXPECT_EQ(t->viewPort().x, 120.0 + border);
        fw.stage->removeChild(t.get());
    }
}

TEST(NativeText, WidthDropsFractionsAndHeightCannotBeSet) {
    test::Framework fw;
    auto t = nameField();
    fw.stage->addChild(t);
    double computed = t->height();
    t->setHeight(500);
    EXPECT_EQ(t->height(), computed);
    // The fraction is cut, not rounded; rounding would give 300.
    t->setWidth(299.7);
    EXPECT_EQ(t->width(), 299);
}

TEST(NativeText, NothingIsLaidOutOffTheStageAndAFontFamilyWaitsForTheNextLayout) {
    test::Framework fw;
    auto t = nameField(2);
    // Settings alone produce no height, no attached input and no border drawing. Adding the field
    // to the stage runs the first layout, which uses the border set before.
    EXPECT_EQ(t->height(), 0);
    EXPECT_FALSE(t->nativeInput().attached());
    EXPECT_TRUE(t->graphics().empty());
    fw.stage->addChild(t);
    double before = t->height();
    EXPECT_FALSE(t->graphics().empty());
    // Setting the family does not lay out by itself; the size change after it does, and that
    // layout picks up both.
    t->setFontFamily("DejaVu Serif");
    t->setFontSize(40);  // a change that lays out
    double bigger = t->height();
    EXPECT_GT(bigger, before);
    t->setFontFamily("DejaVu Sans");
    EXPECT_EQ(t->height(), bigger);  // only the next layout sees it
}

TEST(NativeText, HidingTheInputKeepsTheBorderAndTheStillPicture) {
    test::Framework fw;
    auto t = nameField(2);
    fw.stage->addChild(t);
    t->setText("Anna");
    t->unfreeze();  // nothing frozen: nothing happens
    EXPECT_TRUE(t->nativeInput().visible());
    EXPECT_EQ(t->numChildren(), 1);

    t->freeze();
    ASSERT_TRUE(t->frozen());
    EXPECT_FALSE(t->nativeInput().visible());
    // The cast gives null when the child is missing or is no bitmap, so the ASSERT must come
    // before the picture is used.
    auto picture = std::dynamic_pointer_cast<platform::Bitmap>(t->getChildByName("snapshot"));
    ASSERT_TRUE(picture);
    // The picture takes the live field's place: inside the wrapper its origin is the border, 2,
    // while the viewport counts from the stage.
    EXPECT_EQ(picture->x(), 2);
    EXPECT_EQ(picture->y(), 2);
    const auto& vp = t->nativeInput().viewPort();
    EXPECT_EQ(picture->bitmapData()->width(), int(vp.width));
    EXPECT_EQ(picture->bitmapData()->height(), int(vp.height));
    // The picture shows the text: opaque dark pixels.
    bool ink = false;
    for (int y = 0; y < picture->bitmapData()->height(); ++y)
        for (int x = 0; x < picture->bitmapData()->width(); ++x) {
            // The top byte is alpha, the lowest blue. A fully transparent pixel is 0 and would
            // pass as dark, so the alpha test keeps it out.
            std::uint32_t argb = picture->bitmapData()->getPixel32(x, y);
            ink = ink || ((argb >> 24) > 0xC0 && (argb & 0xFF) < 0x40);
        }
    EXPECT_TRUE(ink);

    // Hiding touches neither the border nor the frozen state. Unfreezing then drops the picture
    // and shows the input again, although setVisible(false) came before.
    t->setVisible(false);
    EXPECT_TRUE(t->frozen());
    EXPECT_FALSE(t->graphics().empty());
    t->unfreeze();
    EXPECT_FALSE(t->frozen());
    EXPECT_EQ(t->getChildByName("snapshot"), nullptr);
    EXPECT_TRUE(t->nativeInput().visible());
}

TEST(NativeText, TheInputHasNoGroundOfItsOwnUnlessOneIsSet) {
    // White text over the dark art beneath must stay white on dark, live and in the still picture.
    struct Case {
        bool background;
        std::uint32_t expected;  // ARGB at the field's left edge, where no text is
    } cases[] = {{false, 0xFF102030}, {true, 0xFFFFFFFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        test::Framework fw;
        auto art = DisplayObject::create<platform::Shape>();
        art->graphics().beginFill(0x102030);
        art->graphics().drawRect(0, 0, 600, 200);
        fw.stage->addChild(art);
        auto t = nameField();
        t->setColor(0xFFFFFF);
        t->setTextAlign("center");
        if (c.background) t->setBackground(true, 0xFFFFFF);
        fw.stage->addChild(t);
        t->setText("Ann");
        EXPECT_EQ(t->nativeInput().background(), c.background);
        // The frame starts opaque black, so 0x102030 at the left edge can only come from the art
        // showing through the field.
        platform::BitmapData frame(600, 200, false, 0xFF000000);
        frame.draw(*fw.stage);
        int midY = int(50 + t->height() / 2);
        // x 105 is 5 inside the field. The centred text lies around 100 + 300 / 2 = 250, which is
        // why white is sought from 200 to 299.
        EXPECT_EQ(frame.getPixel32(105, midY), c.expected);
        bool white = false;
        for (int x = 200; x < 300; ++x) white = white || frame.getPixel(x, midY - 2) == 0xFFFFFF;
        EXPECT_TRUE(white) << "the text shows";

        t->freeze();
        ASSERT_TRUE(t->frozen());
        const auto& still = *std::dynamic_pointer_cast<platform::Bitmap>(t->getChildByName("snapshot"))->bitmapData();
        // The picture holds the field alone and not the art beneath: without a ground this pixel
        // is fully transparent, with one it is opaque white.
        EXPECT_EQ(still.getPixel32(3, still.height() / 2), c.background ? 0xFFFFFFFFu : 0u);
    }
}

TEST(NativeText, FreezeOffTheStageIsLoggedAndDoesNothing) {
    test::Framework fw;
    std::vector<std::string> lines;
    auto id = platform::LogSink::addListener([&](const std::string& l) { lines.push_back(l); });
    auto t = nameField();
    t->freeze();
    // The listener writes to a local vector, so it is removed before the ASSERT, which can leave
    // the test early.
    platform::LogSink::removeListener(id);
    EXPECT_FALSE(t->frozen());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("freeze needs the field on the stage"), std::string::npos);
}

TEST(NativeText, InputEventsGoToTheNativeInputAndTheRestToTheWrapper) {
    test::Framework fw;
    auto t = nameField();
    t->setMaxChars(5);
    t->setRestrict("a-z");
    fw.stage->addChild(t);
    std::vector<std::string> heard;
    sdk::core::BaseObject owner;
    auto record = Handler::owned(owner, [&](Event& e) { heard.push_back(e.type()); });
    for (const char* type :
         {"change", "focusIn", "focusOut", "keyUp", "softKeyboardActivate", "softKeyboardDeactivate", "click"})
        t->addEventListener(type, record);
    EXPECT_TRUE(t->nativeInput().events().hasEventListener("keyUp"));
    EXPECT_FALSE(t->nativeInput().events().hasEventListener("click"));
    EXPECT_TRUE(t->platform::Sprite::hasEventListener("click"));

    platform::InputRouter in(*fw.stage);
    t->assignFocus();
    // The 1 falls outside a-z, the letters up to e fill the five places, and f and g are refused,
    // so the caret ends at 5.
    in.textInput("ab1cdefg");
    EXPECT_EQ(t->text(), "abcde");
    EXPECT_EQ(t->selectionActiveIndex(), 5);
    t->selectRange(1, 3);
    EXPECT_EQ(t->selectionAnchorIndex(), 1);
    EXPECT_EQ(t->selectionActiveIndex(), 3);
    // Enter released closes the keyboard of a one-line input, after its listeners heard the key.
    key(in, platform::KeyCodes::ENTER);
    // The text typed in one call raises a single change, and selectRange raises none of the
    // recorded events.
    EXPECT_EQ(heard, (std::vector<std::string>{"focusIn", "softKeyboardActivate", "change", "keyUp", "focusOut",
                                               "softKeyboardDeactivate"}));
    t->removeEventListener("change", record);
    t->assignFocus();
    key(in, platform::KeyCodes::BACKSPACE);
    EXPECT_EQ(heard.back(), "keyUp");  // no change heard any more
}

TEST(NativeText, TheBusTakesTheFieldAsActiveWhileTypingGoesOn) {
    test::Framework fw;
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    auto t = nameField();
    fw.stage->addChild(t);
    auto field = t->nativeInput().field();
    std::vector<std::string> heard;
    sdk::core::BaseObject owner;
    // Activation is announced on the inner field, and that same field is what the bus holds as
    // active.
    for (const char* type : {sdk::events::InputTextFieldEvent::ACTIVATE, sdk::events::InputTextFieldEvent::DEACTIVATE})
        field->addEventListener(type, Handler::owned(owner, [&](Event& e) { heard.push_back(e.type()); }));
    int shortcuts = 0;
    // With this shortcut registered, Backspace has two possible takers; while the field is active
    // the key must edit the text and leave the count at 0.
    bus.AddInputEventListener(platform::KeyCodes::BACKSPACE, {}, Handler::owned(owner, [&](Event&) { ++shortcuts; }));

    platform::InputRouter in(*fw.stage);
    platform::Point inside = t->localToGlobal({20, 10});
    in.pointerDown(inside.x, inside.y);
    in.pointerUp(inside.x, inside.y);
    EXPECT_EQ(bus.activeInputField(), field);
    // The last letter takes two bytes in UTF-8, and one Backspace must remove it whole.
    in.textInput("Zoë");
    key(in, platform::KeyCodes::BACKSPACE);
    EXPECT_EQ(t->text(), "Zo");
    EXPECT_EQ(shortcuts, 0);  // the field's own keys are no shortcuts
    // A second press on the field keeps it active; a press elsewhere lets it go.
    in.pointerDown(inside.x, inside.y);
    EXPECT_EQ(bus.activeInputField(), field);
    in.pointerDown(900, 700);
    EXPECT_EQ(bus.activeInputField(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"input_activated", "input_deactivated"}));
}

TEST(NativeText, LeavingTheStageDisposesTheInputForGood) {
    test::Framework fw;
    auto t = nameField();
    fw.stage->addChild(t);
    t->assignFocus();
    // Removal also gives up the stage's text focus, which would otherwise still name a disposed
    // field.
    fw.stage->removeChild(t.get());
    EXPECT_TRUE(t->nativeInput().disposed());
    EXPECT_EQ(fw.stage->textFocus(), nullptr);
    std::vector<std::string> lines;
    auto id = platform::LogSink::addListener([&](const std::string& l) { lines.push_back(l); });
    // Adding the wrapper back attaches nothing and logs one line; showing an input again takes a
    // new NativeText.
    fw.stage->addChild(t);
    platform::LogSink::removeListener(id);
    EXPECT_FALSE(t->nativeInput().attached());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot come back"), std::string::npos);
}

TEST(NativeText, ASeveralLineFieldIsSizedForItsLinesAndItsBorderFramesIt) {
    test::Framework fw;
    struct Case {
        unsigned lines, border;
    };
    for (const Case& c : {Case{1, 0}, Case{3, 0}, Case{3, 4}}) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines, border " + std::to_string(c.border));
        auto t = DisplayObject::create<NativeText>(c.lines);
        t->setFontSize(28);
        t->setBorderThickness(c.border);
        t->setWidth(300);
        EXPECT_EQ(t->multiline(), c.lines > 1);
        fw.stage->addChild(t);
        const double h = t->fontHeight();
        // The font height scales with the lines, but the border and the 4 are added once: three
        // lines with border 4 give floor(3h + 8 + 4).
        EXPECT_EQ(t->height(), std::floor(h * c.lines + 2 * c.border + 4));
        EXPECT_EQ(t->viewPort().height, std::round((2 * h - 28) * c.lines));
        EXPECT_EQ(t->viewPort().width, std::round(300 - 2.5 * c.border));
        // One stroke of the border's width around (0, 0) to (width - border, height).
        if (c.border == 0) {
            EXPECT_TRUE(t->graphics().empty());
        } else {
            // The bounds include the stroke, half of which lies on either side of its path. With
            // border 4 the path runs from 0 to 296, so the drawing spans −2 to 298, which is 300
            // wide.
            const platform::Rectangle b = t->graphics().bounds();
            const double half = c.border / 2.0;
            EXPECT_NEAR(b.x, -half, 0.5);
            EXPECT_NEAR(b.y, -half, 0.5);
            EXPECT_NEAR(b.width, 300 - c.border + c.border, 0.5);
            EXPECT_NEAR(b.height, t->height() + c.border, 0.5);
        }
        fw.stage->removeChild(t.get());
    }
}

TEST(NativeText, EveryInputEventKindIsHeardOnTheNativeInput) {
    // No stage is needed here, as the native input takes listeners before it is attached.
    auto t = DisplayObject::create<NativeText>();
    sdk::core::BaseObject owner;
    int heard = 0;
    auto record = Handler::owned(owner, [&](Event&) { ++heard; });
    for (const char* type : {"change", "focusIn", "focusOut", "keyDown", "keyUp", "softKeyboardActivating",
                             "softKeyboardActivate", "softKeyboardDeactivate"}) {
        SCOPED_TRACE(type);
        t->addEventListener(type, record);
        EXPECT_TRUE(t->nativeInput().events().hasEventListener(type));
        EXPECT_FALSE(t->platform::Sprite::hasEventListener(type));
    }
    // Removal goes the same way: the input no longer calls the handler.
    for (const char* type : {"keyDown", "softKeyboardActivating"}) {
        SCOPED_TRACE(type);
        heard = 0;
        Event e(type);
        t->nativeInput().events().dispatchEvent(e);
        EXPECT_EQ(heard, 1);
        t->removeEventListener(type, record);
        // A fresh event is sent, so the unchanged count is due to the removal and not to state
        // left in the first event.
        Event again(type);
        t->nativeInput().events().dispatchEvent(again);
        EXPECT_EQ(heard, 1);
    }
    for (const char* type : {"mouseDown", "button_clicked"}) {
        SCOPED_TRACE(type);
        heard = 0;
        t->addEventListener(type, record);
        EXPECT_TRUE(t->platform::Sprite::hasEventListener(type));
        // Types that are not the input's own stay on the wrapper, so the same event sent on the
        // input must not reach the handler.
        Event e(type);
        t->nativeInput().events().dispatchEvent(e);
        EXPECT_EQ(heard, 0);
    }
}
