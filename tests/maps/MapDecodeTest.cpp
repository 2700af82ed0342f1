// The texture map decoders without GL: pixel layout, refusals, and truncated files.
#include <gtest/gtest.h>

#include <memory>

#include "MapDecode.h"
#include "MapFixtures.h"

namespace {

// Every decoder receives this path, and the expected messages below quote it.
const std::string kPath = "0_ModMaps\\Pedra.X";

// Copies the Channels bytes of pixel x in the given row, where row 0 is the bottom row.
std::vector<std::uint8_t> pixelOf(const TDecodedMap& map, int x, int row) {
    const std::uint8_t* p = map.PixelAt(x, row);
    return std::vector<std::uint8_t>(p, p + map.Channels);
}

using V = std::vector<std::uint8_t>;

TEST(BitmapDecode, PaddedRowsComeOutSwappedBottomUpWithoutShear) {
    // 2 x 2: 6 bytes of pixels and 2 of padding a row.
    const Bytes file = MakeBmp({}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
    // MakeBmp takes pixels top row first. The decoded map keeps the file's bottom-up order, so row
    // 0 holds the third and fourth pixels.
    const TMapDecodeResult result = DecodeBitmapMap(file, kPath);
    ASSERT_TRUE(result.Ok) << result.Text;
    EXPECT_EQ(result.Map.Width, 2);
    EXPECT_EQ(result.Map.Height, 2);
    EXPECT_EQ(result.Map.Channels, 3);
    EXPECT_EQ(result.Map.RowStride, 8u);
    EXPECT_EQ(pixelOf(result.Map, 0, 0), (V{7, 8, 9})); // bottom row first
    EXPECT_EQ(pixelOf(result.Map, 1, 0), (V{10, 11, 12}));
    EXPECT_EQ(pixelOf(result.Map, 0, 1), (V{1, 2, 3}));
    EXPECT_EQ(pixelOf(result.Map, 1, 1), (V{4, 5, 6}));
}

TEST(BitmapDecode, OnePixelWideRowsAndPaletteAreSkipped) {
    BmpLayout layout;
    layout.Width = 1;
    layout.Height = 3;
    layout.ColoursUsed = 5; // bytes, not entries
    const TMapDecodeResult result =
        DecodeBitmapMap(MakeBmp(layout, {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}}), kPath);
    ASSERT_TRUE(result.Ok) << result.Text;
    // One pixel is 3 bytes, padded to 4. The three rows still come out right, so the decoder
    // passed over the five bytes before the pixels.
    EXPECT_EQ(result.Map.RowStride, 4u);
    EXPECT_EQ(pixelOf(result.Map, 0, 0), (V{0, 0, 200}));
    EXPECT_EQ(pixelOf(result.Map, 0, 1), (V{0, 200, 0}));
    EXPECT_EQ(pixelOf(result.Map, 0, 2), (V{200, 0, 0}));
}

using Decoder = TMapDecodeResult (*)(std::span<const std::uint8_t>, const std::string&);

// name becomes the test's name, and text and caption are the message and title the decoder must
// return.
struct RefusalCase {
    const char* name;
    Decoder decode;
    Bytes file;
    std::string text;
    std::string caption;
};

// Printed by its name, so gtest shows that instead of the case's raw bytes.
std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class DecoderRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(DecoderRefusal, GivesTheMessage) {
    const RefusalCase& c = GetParam();
    const TMapDecodeResult result = c.decode(c.file, kPath);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Text, c.text);
    EXPECT_EQ(result.Caption, c.caption);
}

// Builds a bitmap of the given layout with every pixel the same colour.
Bytes bmpWith(BmpLayout layout) {
    return MakeBmp(layout, std::vector<Rgb>(64, Rgb{1, 2, 3}));
}

// Drops the last drop bytes; drop must not exceed the size.
Bytes truncated(Bytes bytes, std::size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
}

const std::string kUnsupportedBmp =
    "Couldn't load \"0_ModMaps\\Pedra.X\". Only 24 bit uncompressed bitmaps supported.";
const std::string kTgaShort = "Couldn't read file \"0_ModMaps\\Pedra.X\".";

std::vector<RefusalCase> refusalCases() {
    BmpLayout sixteenBits;
    sixteenBits.BitsPerPixel = 16;
    BmpLayout compressed;
    compressed.Compression = 1;
    BmpLayout topDown;
    topDown.TopDown = true;
    BmpLayout withPalette;
    withPalette.ColoursUsed = 1000;
    BmpLayout bigSizeField;
    bigSizeField.DataSizeField = 1000;
    BmpLayout hugeBitmap;
    hugeBitmap.Width = 60000;
    hugeBitmap.Height = 60000;
    // A small valid bitmap whose width and height bytes are then patched, so the header claims far
    // more pixels than the file holds.
    Bytes hugeBmp = MakeBmp({}, std::vector<Rgb>(4, Rgb{}));
    hugeBmp[18] = 0x60;
    hugeBmp[19] = 0xEA; // width 60000
    hugeBmp[22] = 0x60;
    hugeBmp[23] = 0xEA; // height 60000

    // A type 10 header for a 4 x 1 image at 24 bits.
    Bytes rleShort = MakeTgaHeader(10, 4, 1, 24);
    rleShort.insert(rleShort.end(), {0x81, 1, 2, 3}); // two pixels of four, then nothing

    // Bitmap and JPEG refusals carry the caption BMP Unit, and TGA ones TGA File Error. 53 bytes
    // is one short of the 54 header bytes, and 17 is one short of TGA's 18.
    return {
        {"BmpShorterThanHeaders", DecodeBitmapMap, Bytes(53, 0), "Error reading bitmap header", "BMP Unit"},
        {"Bmp16Bit", DecodeBitmapMap, bmpWith(sixteenBits), kUnsupportedBmp, "BMP Unit"},
        {"BmpCompressed", DecodeBitmapMap, bmpWith(compressed), kUnsupportedBmp, "BMP Unit"},
        {"BmpTopDown", DecodeBitmapMap, bmpWith(topDown), kUnsupportedBmp, "BMP Unit"},
        {"BmpPaletteMissing", DecodeBitmapMap, truncated(bmpWith(withPalette), 1000), "Error reading palette",
         "BMP Unit"},
        {"BmpDataShort", DecodeBitmapMap, truncated(bmpWith({}), 1), "Error reading bitmap data", "BMP Unit"},
        {"BmpSizeFieldPastEnd", DecodeBitmapMap, bmpWith(bigSizeField), "Error reading bitmap data",
         "BMP Unit"},
        {"BmpTooLargeToAllocate", DecodeBitmapMap, hugeBmp,
         "Couldn't load \"0_ModMaps\\Pedra.X\". Image too large.", "BMP Unit"},
        {"JpegNotAJpeg", DecodeJpegMap, Bytes{'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'},
         "Couldn't load JPG - \"0_ModMaps\\Pedra.X\"", "BMP Unit"},
        {"JpegEmpty", DecodeJpegMap, Bytes{}, "Couldn't load JPG - \"0_ModMaps\\Pedra.X\"", "BMP Unit"},
        {"TgaGreyType3", DecodeTargaMap, MakeTgaHeader(3, 2, 2, 8),
         "Couldn't load \"0_ModMaps\\Pedra.X\". Only 24 and 32bit TGA supported.", "TGA File Error"},
        {"TgaColourMapped", DecodeTargaMap, MakeTgaHeader(2, 2, 2, 24, 1),
         "Couldn't load \"0_ModMaps\\Pedra.X\". Colormapped TGA files not supported.", "TGA File Error"},
        {"Tga16Bit", DecodeTargaMap, MakeTgaHeader(2, 2, 2, 16),
         "Couldn't load \"0_ModMaps\\Pedra.X\". Only 24 and 32 bit TGA files supported.", "TGA File Error"},
        {"Tga40Bit", DecodeTargaMap, MakeTgaHeader(2, 2, 2, 40),
         "Couldn't load \"0_ModMaps\\Pedra.X\". Only 24 and 32 bit TGA files supported.", "TGA File Error"},
        {"TgaShorterThanHeader", DecodeTargaMap, Bytes(17, 0), kTgaShort, "TGA File Error"},
        {"TgaRawDataShort", DecodeTargaMap, truncated(MakeTga24(2, 2, std::vector<Rgb>(4, Rgb{})), 1),
         kTgaShort, "TGA File Error"},
        {"TgaRunLengthEndsEarly", DecodeTargaMap, rleShort, kTgaShort, "TGA File Error"},
        {"TgaNoPixels", DecodeTargaMap, MakeTgaHeader(2, 0, 5, 24),
         "Couldn't load \"0_ModMaps\\Pedra.X\". The image has no pixels.", "TGA File Error"},
    };
}

// Each case runs under its own name, so ctest lists it by that name.
INSTANTIATE_TEST_SUITE_P(Maps, DecoderRefusal, testing::ValuesIn(refusalCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TargaDecode, RawPixelsSwapToRgbAndRowsArePadded) {
    // 2 x 2, 6 bytes a file row: the output rows are 8 bytes apart.
    const Bytes file = MakeTga24(2, 2, {{30, 20, 10}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    // The file stores blue first, and unlike the bitmap, the first pixel given comes out at row 0.
    ASSERT_EQ(file[18], 10); // blue first in the file
    const TMapDecodeResult result = DecodeTargaMap(file, kPath);
    ASSERT_TRUE(result.Ok) << result.Text;
    EXPECT_EQ(result.Map.RowStride, 8u);
    EXPECT_EQ(pixelOf(result.Map, 0, 0), (V{30, 20, 10}));
    EXPECT_EQ(pixelOf(result.Map, 1, 0), (V{1, 2, 3}));
    EXPECT_EQ(pixelOf(result.Map, 0, 1), (V{4, 5, 6}));
    EXPECT_EQ(pixelOf(result.Map, 1, 1), (V{7, 8, 9}));
}

TEST(TargaDecode, ThirtyTwoBitsKeepAlpha) {
    Bytes file = MakeTgaHeader(2, 1, 1, 32);
    file.insert(file.end(), {10, 20, 30, 40});
    const TMapDecodeResult result = DecodeTargaMap(file, kPath);
    ASSERT_TRUE(result.Ok) << result.Text;
    EXPECT_EQ(result.Map.Channels, 4);
    // File bytes 10, 20, 30, 40 come out as 30, 20, 10, 40: the first three are reversed and alpha
    // stays last.
    EXPECT_EQ(pixelOf(result.Map, 0, 0), (V{30, 20, 10, 40}));
}

TEST(TargaDecode, RunLengthPacketsWriteTheirCounts) {
    // 0x80: one pixel; 0x7F: 128 raw pixels; 0xFF: one pixel 128 times. 257 pixels in all.
    Bytes file = MakeTgaHeader(10, 257, 1, 24);
    // Pixel 0 is {1,2,3} reversed. Raw pixel i, bytes {i,100,200}, lands at x = i + 1 as
    // {200,100,i}, so x = 128 holds i = 127. The run fills x = 129 to 256, giving 1 + 128 + 128 =
    // 257 pixels.
    file.insert(file.end(), {0x80, 1, 2, 3});
    file.push_back(0x7F);
    for (int i = 0; i < 128; ++i)
        file.insert(file.end(), {static_cast<std::uint8_t>(i), 100, 200});
    file.insert(file.end(), {0xFF, 9, 8, 7});
    const TMapDecodeResult result = DecodeTargaMap(file, kPath);
    ASSERT_TRUE(result.Ok) << result.Text;
    EXPECT_EQ(pixelOf(result.Map, 0, 0), (V{3, 2, 1}));
    EXPECT_EQ(pixelOf(result.Map, 1, 0), (V{200, 100, 0}));
    EXPECT_EQ(pixelOf(result.Map, 128, 0), (V{200, 100, 127}));
    EXPECT_EQ(pixelOf(result.Map, 129, 0), (V{7, 8, 9}));
    EXPECT_EQ(pixelOf(result.Map, 256, 0), (V{7, 8, 9}));
}

TEST(TargaDecode, RunPastTheImageIsCutAtItsEnd) {
    // 2 x 2 image, one run of 128 pixels, followed by junk: nothing past the buffer is written.
    Bytes file = MakeTgaHeader(10, 2, 2, 32);
    // The image holds 2 x 2 pixels of 4 bytes, 16 in all. The run asks for 128 pixels but only 4
    // fit, and decoding still succeeds. The last pixel is {1,2,3,4} reversed to {3,2,1,4}.
    file.insert(file.end(), {0xFF, 1, 2, 3, 4, 0x7F, 0, 0});
    const TMapDecodeResult result = DecodeTargaMap(file, kPath);
    ASSERT_TRUE(result.Ok) << result.Text;
    ASSERT_EQ(result.Map.Pixels.size(), 16u);
    EXPECT_EQ(pixelOf(result.Map, 1, 1), (V{3, 2, 1, 4}));
}

TEST(JpegDecode, TopLeftPixelIsTheThirdOfTheBuffer) {
    // Red, green, blue and white are given top row first. Output rows are 8 bytes, so byte 8
    // starts the top row. Values are checked within 12 because JPEG is lossy, and alpha is filled
    // with 255.
    const Bytes file = MakeJpeg(2, 2, {{250, 10, 10}, {10, 250, 10}, {10, 10, 250}, {250, 250, 250}});
    const TMapDecodeResult result = DecodeJpegMap(file, kPath);
    ASSERT_TRUE(result.Ok) << result.Text;
    ASSERT_EQ(result.Map.Channels, 4);
    ASSERT_EQ(result.Map.Pixels.size(), 16u);
    const std::uint8_t* third = result.Map.Pixels.data() + 8; // first pixel of the second output row
    EXPECT_NEAR(third[0], 250, 12);
    EXPECT_NEAR(third[1], 10, 12);
    EXPECT_NEAR(third[2], 10, 12);
    EXPECT_EQ(third[3], 255);
    const std::uint8_t* first = result.Map.Pixels.data(); // the picture's bottom-left
    EXPECT_NEAR(first[0], 10, 12);
    EXPECT_NEAR(first[2], 250, 12);
    EXPECT_EQ(first[3], 255);
}

TEST(JpegDecode, GreyscaleGivesEqualChannels) {
    // Two grey pixels, 40 and 200. Each output pixel repeats its grey value in all three colour
    // channels.
    const TMapDecodeResult result = DecodeJpegMap(MakeGreyJpeg(2, 1, {40, 200}), kPath);
    ASSERT_TRUE(result.Ok) << result.Text;
    const std::uint8_t* p = result.Map.PixelAt(1, 0);
    EXPECT_NEAR(p[0], 200, 4);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[1], p[2]);
}

TEST(JpegDecode, ErrorInsideTheImageDataIsRefusedWithTheMessage) {
    // A progressive JPEG whose third scan names a component the frame does not have: the header
    // reads fine, and the decoder fails only while decoding the scans.
    std::vector<Rgb> pixels(64, Rgb{90, 120, 150});
    Bytes file = MakeJpeg(8, 8, pixels, 90, true);
    // The untouched file decodes, so the later failure comes from the edit alone.
    ASSERT_TRUE(DecodeJpegMap(file, kPath).Ok);
    int scans = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 5 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xDA && ++scans == 3) {
            at = i + 5; // marker, length (2), component count, then the first component id
            break;
        }
    ASSERT_NE(at, 0u);
    // Replaces the third scan's first component id with one the frame does not have.
    file[at] = 0x7E;
    const TMapDecodeResult result = DecodeJpegMap(file, kPath);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Text, "Couldn't load JPG - \"0_ModMaps\\Pedra.X\"");
    EXPECT_EQ(result.Caption, "BMP Unit");
}

TEST(JpegDecode, EndlessProgressiveScansAreRefusedWithTheMessage) {
    const Bytes progressive = MakeJpeg(16, 16, std::vector<Rgb>(256, Rgb{90, 120, 150}), 90, true);
    ASSERT_TRUE(DecodeJpegMap(progressive, kPath).Ok);
    // About ten scans of its own; forty more are many, but within the limit.
    EXPECT_TRUE(DecodeJpegMap(RepeatLastScan(progressive, 40), kPath).Ok);
    constexpr int kEndless = 120;
    // Keeps the count above the decoder's scan limit even if that limit changes.
    static_assert(kEndless > kMaxJpegScans);
    const TMapDecodeResult result = DecodeJpegMap(RepeatLastScan(progressive, kEndless), kPath);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Text, "Couldn't load JPG - \"0_ModMaps\\Pedra.X\"");
    EXPECT_EQ(result.Caption, "BMP Unit");
}

// Every prefix of a valid file, each in a heap buffer of exactly its size (so the sanitizer sees
// any read past it): it loads or is refused with a message, and never crashes.
void sweepPrefixes(const Bytes& file, Decoder decode) {
    // length runs from 0 to file.size(), so the whole file is checked too.
    for (std::size_t length = 0; length <= file.size(); ++length) {
        // A zero-length prefix still gets a one-byte buffer, but it is passed with length 0.
        std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[length == 0 ? 1 : length]);
        std::copy(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length), copy.get());
        const TMapDecodeResult result = decode({copy.get(), length}, kPath);
        if (result.Ok) {
            // A decoded prefix must fill exactly RowStride bytes per row, and a refused one must
            // say why.
            EXPECT_EQ(result.Map.Pixels.size(), result.Map.RowStride * result.Map.Height) << length;
        } else {
            EXPECT_FALSE(result.Text.empty()) << length;
            EXPECT_FALSE(result.Caption.empty()) << length;
        }
    }
}

TEST(DecoderTruncation, EveryPrefixOfABitmap) {
    BmpLayout layout;
    layout.Width = 3;
    layout.Height = 3;
    // Colours used is set so that some prefixes also end inside the bytes between the headers and
    // the pixels.
    layout.ColoursUsed = 8;
    const Bytes file = MakeBmp(layout, std::vector<Rgb>(9, Rgb{5, 6, 7}));
    sweepPrefixes(file, DecodeBitmapMap);
    EXPECT_TRUE(DecodeBitmapMap(file, kPath).Ok);
    // One byte short is refused, so the sweep covered both outcomes.
    EXPECT_FALSE(DecodeBitmapMap(truncated(file, 1), kPath).Ok);
}

TEST(DecoderTruncation, EveryPrefixOfATarga) {
    const Bytes raw = MakeTga24(3, 3, std::vector<Rgb>(9, Rgb{5, 6, 7}));
    sweepPrefixes(raw, DecodeTargaMap);
    Bytes rle = MakeTgaHeader(10, 5, 2, 32);
    // 5 x 2 = 10 pixels: 0x83 repeats one pixel 4 times, 0x02 gives 3 raw pixels, and 0x82 repeats
    // one pixel 3 times, for 4 + 3 + 3 = 10.
    rle.insert(rle.end(), {0x83, 1, 2, 3, 4, 0x02, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0x82, 9, 9, 9, 9});
    ASSERT_TRUE(DecodeTargaMap(rle, kPath).Ok);
    sweepPrefixes(rle, DecodeTargaMap);
    EXPECT_FALSE(DecodeTargaMap(truncated(rle, 1), kPath).Ok);
}

TEST(DecoderTruncation, EveryPrefixOfAJpeg) {
    std::vector<Rgb> pixels;
    // The pixels vary so the compressed data is not one flat block.
    for (int i = 0; i < 64; ++i)
        pixels.push_back({static_cast<std::uint8_t>(i * 4), 100, static_cast<std::uint8_t>(255 - i)});
    const Bytes file = MakeJpeg(8, 8, pixels, 90);
    ASSERT_TRUE(DecodeJpegMap(file, kPath).Ok);
    sweepPrefixes(file, DecodeJpegMap);
}

} // namespace
