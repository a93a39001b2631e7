/*
 * Feeds the image decoder good, oversized, damaged and missing images, and checks the pixels or
 * the logged refusal. Oversized images are made by patching the size in the header of a real
 * fixture, which avoids storing huge files. Refusals are read from a RecordedLog created afresh
 * for each case, so a line from one case cannot satisfy the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/core/LogSink.h"
#include "platform/display/BitmapData.h"
#include "platform/support/RecordedLog.h"
#include "platform/support/TempDir.h"

using platform::BitmapData;

namespace {

using Bytes = std::vector<unsigned char>;

// A missing fixture gives empty bytes here, not an error.
Bytes fixture(const std::string& name) {
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Writes the highest byte first, as PNG and JPEG headers do: 20000 in four bytes becomes 00 00 4E
// 20.
void putBe(Bytes& b, size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = (v >> (8 * (bytes - 1 - i))) & 0xFF;
}

// A real image whose header now declares another size (its pixels are never reached).
Bytes pngSized(std::uint32_t w, std::uint32_t h) {
    Bytes b = fixture("alpha_steps.png");
    // A PNG has an 8-byte signature, then the first chunk's length and type of 4 bytes each, so
    // the width is at 16 and the height at 20.
    putBe(b, 16, w, 4);
    putBe(b, 20, h, 4);
    return b;
}

Bytes jpegSized(std::uint32_t w, std::uint32_t h) {
    Bytes b = fixture("images/cmyk.jpg");
    // Starts after the two-byte start marker and steps from segment to segment. A segment's length
    // counts its own two bytes but not the marker, so a length of 16 means a step of 18. The loop
    // bound keeps the bytes read and patched inside the buffer.
    for (size_t i = 2; i + 9 < b.size(); i += 2 + (b[i + 2] << 8 | b[i + 3])) {
        if (b[i + 1] == 0xC0) {  // baseline frame header: length, precision, height, width
            putBe(b, i + 5, h, 2);
            putBe(b, i + 7, w, 2);
            return b;
        }
    }
    // Without this the unpatched image would go on and fail the test for an unclear reason.
    ADD_FAILURE() << "no frame header in the fixture";
    return b;
}

}  // namespace

TEST(BitmapDecodeTest, refusesImagesAboveTheCeilingFromTheirHeaderAndNamesThem) {
    // These all exceed 4096 * 4096 = 16777216 pixels, two of them narrowly: 4097 x 4096 is
    // 16781312 and 257 x 65535 is 16842495.
    struct Case {
        const char* name;
        Bytes bytes;
        const char* size;
    } cases[] = {
        {"art/huge.png", pngSized(20000, 20000), "20000 x 20000"},
        {"art/wide.png", pngSized(4097, 4096), "4097 x 4096"},
        {"art/huge.jpg", jpegSized(20000, 20000), "20000 x 20000"},
        {"art/tall.jpg", jpegSized(257, 65535), "257 x 65535"},
    };
    for (const Case& c : cases) {
        test::RecordedLog log;
        EXPECT_FALSE(BitmapData::decode(c.bytes, c.name)) << c.name;
        EXPECT_TRUE(log.has(c.name, c.size)) << c.name << ": " << (log.lines.empty() ? "" : log.lines[0]);
    }
    // The patched fixtures decode at their own size.
    auto png = BitmapData::decode(fixture("alpha_steps.png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 4);
    auto jpeg = BitmapData::decode(fixture("images/cmyk.jpg"));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 16);
    EXPECT_EQ(jpeg->height(), 8);
}

TEST(BitmapDecodeTest, headersCutShortOrMalformedAreLoggedNotRead) {
    const Bytes png = fixture("alpha_steps.png");
    const Bytes jpeg = fixture("images/cmyk.jpg");
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'<', 'x', 'm', 'l', '/', '>'}},
        {"png signature only", Bytes(png.begin(), png.begin() + 8)},
        {"png without IHDR first",
         [&] {
             Bytes b = png;
             // Byte 12 is the first letter of the first chunk's type, so the signature stays valid
             // but IHDR is no longer found.
             b[12] = 'X';
             return b;
         }()},
        {"jpeg start only", {0xFF, 0xD8}},
        {"jpeg segment past the end", {0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF, 0x00}},
        {"jpeg frame header cut", Bytes(jpeg.begin(), jpeg.begin() + 0x5D)},
        {"jpeg scan before frame", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        test::RecordedLog log;
        EXPECT_FALSE(BitmapData::decode(c.bytes, "bad.img")) << c.what;
        EXPECT_TRUE(log.has("'bad.img'")) << c.what;
    }
}

// Written inverted with an Adobe marker, as most tools write CMYK; see images/make_cmyk_jpeg.c.
TEST(BitmapDecodeTest, cmykJpegsDecodeToTheirColoursAndAreOpaque) {
    auto b = BitmapData::decode(fixture("images/cmyk.jpg"), "cmyk.jpg");
    ASSERT_TRUE(b);
    // The points with x of 2 and 5 lie in one colour area and those with 12 and 15 in the other,
    // in an image 16 pixels wide.
    struct Case {
        int x, y;
        int r, g, b;
    } cases[] = {{2, 3, 200, 100, 50}, {5, 7, 200, 100, 50}, {12, 3, 0, 0, 255}, {15, 0, 0, 0, 255}};
    for (const Case& c : cases) {
        // The pixel holds alpha in the top byte, then red, green and blue. JPEG is lossy, so the
        // colours may differ by 3, but alpha must be exact.
        std::uint32_t p = b->getPixel32(c.x, c.y);
        EXPECT_EQ(p >> 24, 0xFFu) << c.x;
        EXPECT_NEAR(int(p >> 16 & 0xFF), c.r, 3) << c.x;
        EXPECT_NEAR(int(p >> 8 & 0xFF), c.g, 3) << c.x;
        EXPECT_NEAR(int(p & 0xFF), c.b, 3) << c.x;
    }
}

TEST(BitmapDecodeTest, aFolderOrMissingFileIsLoggedByName) {
    test::TempDir dir;
    // A folder with an image's name, so the extension alone cannot make it pass as a file.
    std::filesystem::create_directories(dir / "art.png");
    struct Case {
        std::string path;
        const char* why;
    } cases[] = {{dir / "art.png", "folder"}, {dir / "missing.png", "no such file"}};
    for (const Case& c : cases) {
        test::RecordedLog log;
        EXPECT_FALSE(BitmapData::decodeFile(c.path));
        EXPECT_TRUE(log.has("'" + c.path + "'", c.why)) << c.path;
    }
    auto png = BitmapData::decodeFile(std::string(HOPA_TEST_DATA) + "/alpha_steps.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->height(), 1);
}
