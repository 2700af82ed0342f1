// Windows bitmap reader: BITMAPFILEHEADER (14 bytes, not used), BITMAPINFOHEADER (40 bytes), then
// as many palette bytes as the "colours used" field says, then the pixel data. The file header's
// data offset is not consulted. Rows are stored bottom-up and padded to 4 bytes, which is also the
// layout the GL upload expects, so rows keep their padding and only the pixels are swapped.
//
// Largest allocation from a hostile file: the pixel buffer, which is never larger than the file
// (its rows must all be in it before anything is allocated) nor than 8,192 x 8,192 x 3 bytes
// (192 MiB). The palette is skipped, not copied.
#include <cstring>

#include "ByteReader.h"
#include "LittleEndian.h"
#include "MapDecode.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

TMapDecodeResult refuse(std::string text) {
    return MapMessages::Refusal(std::move(text), MapMessages::kBmpCaption);
}

std::string tooLarge(const std::string& path) {
    return "Couldn't load " + MapMessages::Quoted(path) + ". Image too large.";
}

} // namespace

TMapDecodeResult DecodeBitmapMap(std::span<const std::uint8_t> file, const std::string& path) {
    const std::string unsupported =
        "Couldn't load " + MapMessages::Quoted(path) + ". Only 24 bit uncompressed bitmaps supported.";
    TByteReader reader(file);
    if (!reader.Skip(kFileHeaderSize)) return refuse("Error reading bitmap header");
    std::span<const std::uint8_t> info;
    if (!reader.Take(kInfoHeaderSize, info)) return refuse("Error reading bitmap header");

    const std::int32_t width = static_cast<std::int32_t>(LoadU32(info.data() + 4));
    const std::int32_t height = static_cast<std::int32_t>(LoadU32(info.data() + 8));
    const std::uint16_t bitsPerPixel = LoadU16(info.data() + 14);
    const std::uint32_t compression = LoadU32(info.data() + 16);
    const std::uint32_t dataSizeField = LoadU32(info.data() + 20);
    const std::uint32_t coloursUsed = LoadU32(info.data() + 32);

    // Top-down (negative height), paletted, 16/32-bit and compressed bitmaps are not read.
    if (bitsPerPixel != 24 || compression != 0 || width <= 0 || height <= 0 || width > 0xFFFF ||
        height > 0xFFFF)
        return refuse(unsupported);

    if (width > kMaxMapSide || height > kMaxMapSide) return refuse(tooLarge(path));

    // The palette is counted in bytes, not entries; it is skipped.
    if (!reader.Skip(coloursUsed)) return refuse("Error reading palette");

    const std::uint64_t rowStride = (static_cast<std::uint64_t>(width) * 3 + 3) & ~std::uint64_t{3};
    const std::uint64_t imageBytes = rowStride * static_cast<std::uint64_t>(height);
    if (reader.Remaining() < imageBytes || reader.Remaining() < dataSizeField)
        return refuse("Error reading bitmap data");
    std::span<const std::uint8_t> data;
    reader.Take(static_cast<std::size_t>(imageBytes), data);

    TMapDecodeResult result;
    result.Ok = true;
    TDecodedMap& map = result.Map;
    map.Width = static_cast<std::uint16_t>(width);
    map.Height = static_cast<std::uint16_t>(height);
    map.Channels = 3;
    map.RowStride = static_cast<std::size_t>(rowStride);
    map.Pixels.assign(data.begin(), data.end());
    for (std::int32_t row = 0; row < height; ++row) {
        std::uint8_t* pixel = map.Pixels.data() + static_cast<std::size_t>(row) * map.RowStride;
        for (std::int32_t x = 0; x < width; ++x, pixel += 3)
            std::swap(pixel[0], pixel[2]);
        // Padding bytes go to GL as zeros whatever the file held there.
        std::memset(pixel, 0, map.RowStride - static_cast<std::size_t>(width) * 3);
    }
    return result;
}
