// Maps that declare more than they can be: sides past kMaxMapSide and files too short for the
// pixels they declare are refused before the pixel buffer is allocated, and a JPEG is decoded
// into its final buffer without a second full-size copy.
#include <gtest/gtest.h>

#include "AllocationProbe.h"
#include "MapDecode.h"
#include "MapFixtures.h"

namespace {

const std::string kPath = "0_ModMaps\\Grande.X";
const std::string kTooLarge = "Couldn't load \"0_ModMaps\\Grande.X\". Image too large.";
const std::string kJpegTooLarge = "Couldn't load JPG - \"0_ModMaps\\Grande.X\". Image too large.";
const std::string kTgaShort = "Couldn't read file \"0_ModMaps\\Grande.X\".";
// Far below any pixel buffer of the declared sides: the messages and nothing else.
constexpr std::size_t kSmallAllocation = 4096;

using Decoder = TMapDecodeResult (*)(std::span<const std::uint8_t>, const std::string&);

// A small JPEG (baseline, or progressive) whose frame header declares width x height; the scan
// data is that of 8 x 8.
Bytes jpegDeclaring(int width, int height, bool progressive = false) {
    Bytes file = MakeJpeg(8, 8, std::vector<Rgb>(64, Rgb{120, 130, 140}), 50, progressive);
    const std::uint8_t frameMarker = progressive ? 0xC2 : 0xC0;
    for (std::size_t i = 0; i + 8 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == frameMarker) {
            // marker, length (2), precision, then height and width, big-endian
            file[i + 5] = static_cast<std::uint8_t>(height >> 8);
            file[i + 6] = static_cast<std::uint8_t>(height);
            file[i + 7] = static_cast<std::uint8_t>(width >> 8);
            file[i + 8] = static_cast<std::uint8_t>(width);
            return file;
        }
    ADD_FAILURE() << "no baseline frame header";
    return file;
}

// A bitmap header declaring width x height at 24 bits, followed by dataBytes zero bytes.
Bytes bmpDeclaring(int width, int height, std::size_t dataBytes) {
    BmpLayout layout;
    layout.Width = 1;
    layout.Height = 1;
    Bytes file = MakeBmp(layout, {Rgb{1, 2, 3}});
    file.resize(54);
    for (int i = 0; i < 4; ++i) {
        file[18 + i] = static_cast<std::uint8_t>(width >> (8 * i));
        file[22 + i] = static_cast<std::uint8_t>(height >> (8 * i));
    }
    file.resize(54 + dataBytes, 0);
    return file;
}

Bytes withData(Bytes file, std::size_t bytes, std::uint8_t value) {
    file.resize(file.size() + bytes, value);
    return file;
}

struct BombCase {
    const char* name;
    Decoder decode;
    Bytes file;
    std::string text; // the refusal
};

std::ostream& operator<<(std::ostream& out, const BombCase& c) {
    return out << c.name;
}

class SizeBomb : public testing::TestWithParam<BombCase> {};

TEST_P(SizeBomb, IsRefusedBeforeItsPixelsAreAllocated) {
    const BombCase& c = GetParam();
    TAllocationProbe probe;
    const TMapDecodeResult result = c.decode(c.file, kPath);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Text, c.text);
    EXPECT_LT(probe.Largest(), kSmallAllocation);
}

std::vector<BombCase> bombCases() {
    return {
        // The two files of the report: a baseline JPEG of a few hundred bytes declaring 65,500 x
        // 1,024, and an 18-byte run-length TGA declaring 65,535 x 1,024 at 32 bits.
        {"JpegDeclaring65500x1024", DecodeJpegMap, jpegDeclaring(65500, 1024), kJpegTooLarge},
        {"RunLengthTgaHeaderOnly65535x1024", DecodeTargaMap, MakeTgaHeader(10, 65535, 1024, 32), kTooLarge},
        // Just past the bound, on each side.
        {"JpegWidth8193", DecodeJpegMap, jpegDeclaring(8193, 8), kJpegTooLarge},
        {"JpegHeight8193", DecodeJpegMap, jpegDeclaring(8, 8193), kJpegTooLarge},
        {"TgaWidth8193", DecodeTargaMap, withData(MakeTgaHeader(2, 8193, 1, 24), 8193 * 3, 0), kTooLarge},
        {"TgaHeight8193", DecodeTargaMap, withData(MakeTgaHeader(10, 1, 8193, 24), 65 * 4, 0xFF), kTooLarge},
        {"BmpWidth8193", DecodeBitmapMap, bmpDeclaring(8193, 1, 24580), kTooLarge},
        {"BmpHeight8193", DecodeBitmapMap, bmpDeclaring(1, 8193, 8193 * 4), kTooLarge},
        // Within the bound, but the file cannot hold what it declares.
        {"RunLengthTgaHeaderOnly8192x1024", DecodeTargaMap, MakeTgaHeader(10, 8192, 1024, 32), kTgaShort},
        // 8,192 x 1,024 pixels need 65,536 packets of 5 bytes; one byte is missing.
        {"RunLengthTgaOneByteShortOfOnePacketPer128", DecodeTargaMap,
         withData(MakeTgaHeader(10, 8192, 1024, 32), 65536 * 5 - 1, 0xFF), kTgaShort},
        {"RawTgaHeaderOnly", DecodeTargaMap, MakeTgaHeader(2, 8192, 8192, 24), kTgaShort},
        {"BmpHeaderOnly8192x8192", DecodeBitmapMap, bmpDeclaring(8192, 8192, 0), "Error reading bitmap data"},
    };
}

INSTANTIATE_TEST_SUITE_P(Maps, SizeBomb, testing::ValuesIn(bombCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SizeBound, MapsOfTheBoundItselfAreRead) {
    // 8,192 wide and a row or two tall: the missing JPEG data decodes as grey, the run-length TGA
    // holds exactly one full packet per 128 pixels.
    const Bytes rle = withData(MakeTgaHeader(10, 8192, 1, 24), 64 * 4, 0xFF);
    struct {
        Decoder decode;
        Bytes file;
    } cases[] = {{DecodeJpegMap, jpegDeclaring(8192, 8)},
                 {DecodeTargaMap, rle},
                 {DecodeBitmapMap, bmpDeclaring(8192, 2, 8192 * 6)}};
    for (const auto& c : cases) {
        const TMapDecodeResult result = c.decode(c.file, kPath);
        ASSERT_TRUE(result.Ok) << result.Text;
        EXPECT_EQ(result.Map.Width, 8192);
        EXPECT_EQ(result.Map.Pixels.size(), result.Map.RowStride * result.Map.Height);
    }
}

TEST(SizeBound, ProgressiveJpegNeedingMoreWorkingMemoryThanTheCapIsRefused) {
    // 8,192 x 8,192 in three full-size components: libjpeg would keep 384 MiB of coefficients
    // for the whole image, past kMaxJpegWorkBytes; it is refused before the map is allocated.
    TAllocationProbe probe;
    const TMapDecodeResult result = DecodeJpegMap(jpegDeclaring(8192, 8192, true), kPath);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Text, "Couldn't load JPG - \"0_ModMaps\\Grande.X\"");
    EXPECT_LT(probe.Largest(), kSmallAllocation);
}

TEST(SizeBound, JpegDecodesIntoItsFinalBufferAlone) {
    // 64 x 64: the map is 16,384 bytes; an RGB copy beside it would add 12,288 more.
    const Bytes file = MakeJpeg(64, 64, std::vector<Rgb>(64 * 64, Rgb{10, 200, 30}), 90);
    TAllocationProbe probe;
    const TMapDecodeResult result = DecodeJpegMap(file, kPath);
    ASSERT_TRUE(result.Ok) << result.Text;
    EXPECT_EQ(probe.Largest(), std::size_t{64} * 64 * 4);
    EXPECT_LT(probe.Total(), std::size_t{64} * 64 * 4 + kSmallAllocation);
}

} // namespace
