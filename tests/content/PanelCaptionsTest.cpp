// The game panel's captions as a player reads them: every string of the three languages fits
// the field the panel writes it into, the fields lie inside the screen, and the find-list's
// caption colours stand out from the list's face.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/assets/AssetPackage.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/hiddenObject/ItemPlaceholderLogic.h"
#include "sdk/ui/WindowUtils.h"

namespace {

const std::string kSample = std::string(HOPA_TEST_DATA) + "/../../content/sample/";

std::shared_ptr<platform::AssetPackage> package(const std::string& name) {
    // Loads the package from its folder on each call; callers keep the pointer for as long as they
    // use its definitions.
    return platform::AssetPackage::fromFolder(kSample + "packages/" + name);
}

/// The string of the language's table ("" for English), as the panel looks it up.
std::string sampleString(const std::string& language, const char* section, const char* key) {
    pugi::xml_document doc;
    // The language comes without a slash here: "FR" reads strings/FR/stringsSE.xml, and an empty
    // one reads the file directly under strings.
    const std::string folder = language.empty() ? "" : language + "/";
    if (!doc.load_file((kSample + "basegame/xml/strings/" + folder + "stringsSE.xml").c_str())) return "";
    return doc.child("stringsSE").child("stringsCommon").child(section).child(key).text().get();
}

// --- the colours ----------------------------------------------------------------------

double luminance(std::uint32_t rgb) {
    // Turns an sRGB channel of 0 to 255 into linear light from 0 to 1, with the straight segment
    // near black that the WCAG formula uses.
    auto channel = [](std::uint32_t c) {
        const double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has luminance 1 and black 0. Green counts most, as the eye
    // is most sensitive to it.
    return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

/// The contrast ratio of two colours, from 1 (alike) to 21 (black on white).
double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    // Taking the lighter colour on top makes the order of the arguments irrelevant. The 0.05 keeps
    // black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Gives the fill of the shape's first primitive only. A missing or empty shape is reported as a
// failure and gives 0, so the caller can go on to its other checks.
std::uint32_t fillOf(const platform::AssetPackage& art, const char* shape) {
    const auto* definition = art.definition(shape);
    EXPECT_TRUE(definition && definition->kind() == platform::SymbolKind::Shape) << shape;
    if (!definition || definition->kind() != platform::SymbolKind::Shape) return 0;
    const auto& primitives = std::get<platform::ShapeSymbol>(definition->content).primitives;
    EXPECT_FALSE(primitives.empty()) << shape;
    if (primitives.empty()) return 0;
    // The contrast is worked out from the fill colour alone, which holds only if nothing behind it
    // is blended in.
    EXPECT_EQ(primitives.front().fillAlpha, 1) << shape << " lets the bar show through";
    return primitives.front().fillRgb;
}

}  // namespace

TEST(PanelCaptions, theFindListsCaptionColoursReadOnItsFaceAndItsGlow) {
    using puzzleAdventure::gamePanel::hiddenObject::ItemPlaceholderLogic;
    auto art = package("gamePanel");
    struct Colour {
        const char* what;
        std::uint32_t rgb;
    };
    // The constants are masked to their low 24 bits, leaving plain RGB to compare with the shapes'
    // fills; the other colours come from the art's text templates.
    const Colour captions[] = {
        {"object", ItemPlaceholderLogic::COLOR_ITEM & 0xFFFFFF},
        {"puzzle", ItemPlaceholderLogic::COLOR_PUZZLE & 0xFFFFFF},
        {"final item", ItemPlaceholderLogic::COLOR_FINAL_ITEM & 0xFFFFFF},
        {"counter label", std::get<platform::TextTemplate>(art->definition("HiddenListLeft")->content).color},
        {"counter", std::get<platform::TextTemplate>(art->definition("HiddenListCount")->content).color},
        {"final item label", std::get<platform::TextTemplate>(art->definition("HiddenListFinal")->content).color},
        {"instruction", std::get<platform::TextTemplate>(art->definition("PuzzlesFieldText")->content).color},
    };
    for (const char* background : {"HiddenListFace", "HiddenCaptionGlow"}) {
        const std::uint32_t face = fillOf(*art, background);
        // 4.5 is the WCAG AA minimum for normal text. Grey 0x777777 on white reaches only about
        // 4.48 and would fail.
        for (const Colour& c : captions) EXPECT_GE(contrast(c.rgb, face), 4.5) << c.what << " on " << background;
    }
}

TEST(PanelCaptions, everyLanguagesCaptionsFitTheirFields) {
    struct Field {
        const char* package;
        const char* symbol;
        const char* section;
        const char* key;
        /// German has its own clip with a wider field.
        const char* germanSymbol = nullptr;
    };
    // A symbol or a string may appear in more than one row: both goal titles go into the same
    // banner field, and "itemsLeft" has to fit two different fields.
    const Field fields[] = {
        {"gamePanel", "InventoryCaption", "GamePanel", "inventory"},
        {"gamePanel", "HintCaptionText", "GamePanel", "hint"},
        {"gamePanel", "SkipButtonCaption", "GamePanel", "skip"},
        {"gamePanel", "BookTip", "GamePanel", "bookHint"},
        {"gamePanel", "FolderTip", "GamePanel", "folderHint", "FolderTipDe"},
        {"gamePanel", "MapTip", "MapText", "mapBtn"},
        {"gamePanel", "HiddenListLeft", "GamePanel", "itemsLeft"},
        {"gamePanel", "HiddenListFinal", "GamePanel", "finalItem"},
        {"gamePanel", "ShapesListCaption", "GamePanel", "itemsLeft"},
        {"gamePanel", "ReverseInventoryCaption", "GamePanel", "inventoryHO"},
        {"gamePanel", "PuzzlesFieldText", "GamePanel", "onlyPuzzle"},
        {"gamePanel", "GoalsBannerCaption", "GoalsDlg", "title"},
        {"gamePanel", "GoalsBannerCaption", "GoalsDlg", "title2"},
        {"tutorial", "SkipTutorialCaption", "GamePanel", "btn_skipTutorial"},
    };
    for (const Field& f : fields) {
        auto art = package(f.package);
        for (const char* language : {"", "FR", "DE"}) {
            // Only a row with a German symbol switches clips: the folder tip is measured in
            // FolderTipDe for "DE" and in FolderTip for the other two languages.
            const char* symbol = std::string(language) == "DE" && f.germanSymbol ? f.germanSymbol : f.symbol;
            SCOPED_TRACE(std::string(symbol) + " " + f.key + " " + (*language ? language : "EN"));
            const std::string text = sampleString(language, f.section, f.key);
            // An empty text would fit any field, so it has to fail here. The assertion ends the
            // whole test, leaving the later rows unmeasured.
            ASSERT_FALSE(text.empty()) << "no string";
            // Each string gets a new instance, so nothing set for the previous language affects
            // the measurement.
            auto field = std::dynamic_pointer_cast<platform::TextField>(art->instantiate(symbol));
            ASSERT_TRUE(field);
            sdk::ui::WindowUtils::setText(*field, text);
            // Four pixels of the box must stay free in each direction: a field 120 wide takes text
            // up to 116.
            EXPECT_LE(field->textWidth(), field->boxWidth() - 4) << field->text() << " is cut off at the sides";
            EXPECT_LE(field->textHeight(), field->boxHeight() - 4) << field->text() << " is cut off below";
        }
    }
}

TEST(PanelCaptions, thePanelsFieldsLieInsideTheScreen) {
    auto art = package("gamePanel");
    auto panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art->instantiate("dlg_gamePanel"));
    ASSERT_TRUE(panel);
    // Every text field of the panel's first frames, the hint's caption among them.
    int seen = 0;
    // A std::function rather than a plain lambda, because the walk calls itself for nested
    // containers.
    std::function<void(const platform::DisplayObjectContainer&)> walk = [&](const platform::DisplayObjectContainer& c) {
        for (int i = 0; i < c.numChildren(); ++i) {
            auto child = c.getChildAt(i);
            if (auto* field = dynamic_cast<platform::TextField*>(child.get())) {
                ++seen;
                // Bounds in the panel's space include the offset and scale of every container
                // between. The panel is never moved, so its space stands for the 1280 by 800
                // screen.
                const platform::Rectangle box = field->getBounds(panel.get());
                SCOPED_TRACE(field->name());
                EXPECT_GE(box.x, 0);
                EXPECT_GE(box.y, 0);
                EXPECT_LE(box.x + box.width, 1280);
                EXPECT_LE(box.y + box.height, 800);
            } else if (auto* inner = dynamic_cast<platform::DisplayObjectContainer*>(child.get())) {
                walk(*inner);
            }
        }
    };
    walk(*panel);
    // Without a single field found, the walk would check nothing and still pass.
    EXPECT_GT(seen, 0);
}

TEST(PanelCaptions, everyLanguagesTutorialTextsFitTheirBubble) {
    auto art = package("tutorial");
    for (const char* language : {"", "FR", "DE"}) {
        pugi::xml_document doc;
        const std::string folder = *language ? std::string(language) + "/" : "";
        ASSERT_TRUE(doc.load_file((kSample + "basegame/xml/strings/" + folder + "stringsSE.xml").c_str()));
        for (pugi::xml_node text : doc.child("stringsSE").child("tutorialString").children()) {
            // Entries without a main text have nothing to measure in the bubble.
            if (!text.child("main")) continue;
            SCOPED_TRACE(std::string(text.name()) + " " + (*language ? language : "EN"));
            // A new bubble for each entry, since auto-sizing changes the main field and would
            // carry over to the next text.
            auto bubble =
                std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art->instantiate("mc_tutorial_07"));
            ASSERT_TRUE(bubble);
            auto main = std::dynamic_pointer_cast<platform::TextField>(bubble->getChildByName("text"));
            auto help = std::dynamic_pointer_cast<platform::TextField>(bubble->getChildByName("text_click"));
            auto pattern = bubble->getChildByName("_textPattern");
            ASSERT_TRUE(main && help && pattern);
            // As the tutorial fills them: the main text sizes itself, the help line keeps its box.
            sdk::ui::WindowUtils::setText(*main, text.child("main").text().get());
            main->setAutoSize(platform::TextFieldAutoSize::Left);
            sdk::ui::WindowUtils::setText(*help, text.child("help").text().get());
            // The main field's own box is no limit on height once it sizes itself, so the text is
            // measured against the bubble's pattern instead.
            EXPECT_LE(main->textHeight(), pattern->height()) << main->text() << " runs out of its box";
            EXPECT_LE(main->textWidth(), main->boxWidth() - 4) << main->text();
            // The help line's box stays fixed, so a line wider than it, less the four pixels,
            // would lose its ends.
            EXPECT_LE(help->textWidth(), help->boxWidth() - 4) << help->text() << " is cut off at the sides";
        }
    }
}
