/*
 * Checks the one-line text in which item records are kept: parts joined by %%, with found first,
 * hint second and the subtype's own value fourth. serialize writes it and restore reads it back,
 * so the tests go through both directions and through values that would break the splitting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "puzzleAdventure/data/SerializeableData.h"
#include "sdk/support/Framework.h"

using platform::Value;
using puzzleAdventure::data::ActivatedItemData;
using puzzleAdventure::data::ItemData;
using puzzleAdventure::data::StatedItemData;

TEST(SerializeableDataTest, freshRecordsWriteTheirPositionalText) {
    test::Framework fw;
    EXPECT_EQ(ItemData().serialize(), "0%%0%%0");
    EXPECT_EQ(StatedItemData().serialize(), "0%%0%%0%%0");
    // The text ends in a separator because the activators part is written even when empty.
    EXPECT_EQ(ActivatedItemData().serialize(), "0%%0%%0%%");
    StatedItemData stated;
    stated.setFound(true);
    stated.setState(2);
    EXPECT_EQ(stated.serialize(), "1%%0%%0%%2");
    ActivatedItemData activated;
    activated.addActivator("3");
    activated.addActivator("12");
    EXPECT_EQ(activated.serialize(), "0%%0%%0%%3#12");
}

TEST(SerializeableDataTest, restoreReadsEachPartByItsType) {
    test::Framework fw;
    struct Case {
        const char* text;
        bool found, hint;
        double state;  // NaN compared by isnan
        const char* writtenBack;
    } cases[] = {
        {"1", true, false, 0, "1%%0%%0%%0"},
        {"1%%0%%0%%2%%7", true, false, 2, "1%%0%%0%%2"},
        {"true%%2%%0%%0.5", false, true, 0.5, "0%%1%%0%%0.5"},
        {"0%%0%%0%%abc", false, false, NAN, "0%%0%%0%%NaN"},
        {"0%%0%%0%%-1", false, false, -1, "0%%0%%0%%-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StatedItemData item;
        // Parts that are absent keep their defaults and surplus ones are dropped: 1 is written
        // back as 1%%0%%0%%0, and the 7 after the state disappears.
        item.restore(std::string(c.text));
        EXPECT_EQ(item.getFound(), c.found);
        EXPECT_EQ(item.getHint(), c.hint);
        // NaN compares unequal to itself, so EXPECT_EQ could not confirm it.
        if (std::isnan(c.state)) EXPECT_TRUE(std::isnan(item.getState()));
        else EXPECT_EQ(item.getState(), c.state);
        EXPECT_EQ(item.serialize(), c.writtenBack);
        EXPECT_TRUE(item.isDataChanged());
    }
    EXPECT_TRUE(fw.log.contains("Flag part \"true\" is not 1 or 0; read as false."));
}

TEST(SerializeableDataTest, anEmptyTextChangesNothing) {
    test::Framework fw;
    for (const std::optional<std::string>& text : {std::optional<std::string>(""), std::optional<std::string>()}) {
        ItemData item;
        item.setFound(true);
        item.restore(text);
        EXPECT_TRUE(item.getFound());
        // The changed mark comes from a restore that read something; setFound alone does not set
        // it, as this line shows.
        EXPECT_FALSE(item.isDataChanged());
    }
}

TEST(SerializeableDataTest, valuesThatWouldShiftLaterFieldsAreRefused) {
    test::Framework fw;
    ActivatedItemData item;
    item.addActivator("3");
    item.addActivator("");
    // A # separates activators and %% separates parts, so 4#5 would read back as two activators
    // and a%%b would split its part in two.
    item.addActivator("4#5");
    item.addActivator("a%%b");
    item.setData("activators", platform::list({""}));
    // The list with the empty element is refused as a whole, so the 3 added earlier stays.
    EXPECT_EQ(item.serialize(), "0%%0%%0%%3");
    ActivatedItemData back;
    back.restore(item.serialize());
    ASSERT_EQ(back.getActivators().list()->size(), 1u);
    EXPECT_EQ(back.getActivators().list()->at(0).asString(), "3");
    EXPECT_TRUE(fw.log.contains("Activator \"\" can't be stored; skipped."));
    EXPECT_TRUE(fw.log.contains("Field \"activators\" holds an empty element"));
    // An empty list writes an empty part and reads back as an empty list.
    ActivatedItemData empty;
    empty.restore(std::string("1%%0%%0%%"));
    EXPECT_EQ(empty.getActivators().list()->size(), 0u);
    EXPECT_TRUE(empty.getFound());
}
