// Truevision TGA reader: 18-byte header, pixel data right after it (the identification field,
// colour-map fields, origin and descriptor byte are not consulted), rows in file order.
// Types 2 (raw true-colour) and 10 (run-length true-colour), 24 or 32 bits per pixel. File rows
// are not padded; the output rows are, to 4 bytes.
//
// Largest allocation from a hostile file: the pixel buffer, at most 8,192 x 8,192 x 4 bytes
// (256 MiB), and only once the file can hold what it declares: all of it for a raw file, one
// packet (header and one pixel) per 128 pixels for a run-length one, so a 256 MiB map needs a
// file of at least 2.5 MB.
#include <algorithm>
#include <cstring>

#include "ByteReader.h"
#include "LittleEndian.h"
#include "MapDecode.h"

namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kMaxRunPixels = 128; // the most pixels one run-length packet writes

TMapDecodeResult refuse(std::string text) {
    return MapMessages::Refusal(std::move(text), MapMessages::kTgaErrorCaption);
}

// Writes pixels in file order into padded rows, swapping blue and red.
class PixelWriter {
  public:
    PixelWriter(TDecodedMap& map) : map_(map), total_(std::size_t{map.Width} * map.Height) {}

    bool full() const { return written_ == total_; }

    void put(const std::uint8_t* source) {
        const std::size_t row = written_ / map_.Width;
        const std::size_t x = written_ % map_.Width;
        std::uint8_t* target = map_.Pixels.data() + row * map_.RowStride + x * map_.Channels;
        target[0] = source[2];
        target[1] = source[1];
        target[2] = source[0];
        if (map_.Channels == 4) target[3] = source[3];
        ++written_;
    }

  private:
    TDecodedMap& map_;
    std::size_t total_;
    std::size_t written_ = 0;
};

} // namespace

TMapDecodeResult DecodeTargaMap(std::span<const std::uint8_t> file, const std::string& path) {
    const std::string name = MapMessages::Quoted(path);
    const std::string cannotRead = "Couldn't read file " + name + ".";
    TByteReader reader(file);
    std::span<const std::uint8_t> header;
    if (!reader.Take(kHeaderSize, header)) return refuse(cannotRead);

    const std::uint8_t colourMapType = header[1];
    const std::uint8_t imageType = header[2];
    const std::uint16_t width = LoadU16(header.data() + 12);
    const std::uint16_t height = LoadU16(header.data() + 14);
    const std::uint8_t bitsPerPixel = header[16];

    if (imageType != 2 && imageType != 10)
        return refuse("Couldn't load " + name + ". Only 24 and 32bit TGA supported.");
    if (colourMapType != 0) return refuse("Couldn't load " + name + ". Colormapped TGA files not supported.");
    // Depths other than 24 and 32 (also the odd ones above 24) have no defined pixel layout here.
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        return refuse("Couldn't load " + name + ". Only 24 and 32 bit TGA files supported.");
    if (width == 0 || height == 0) return refuse("Couldn't load " + name + ". The image has no pixels.");

    const std::size_t n = bitsPerPixel / 8;
    TMapDecodeResult result;
    TDecodedMap& map = result.Map;
    map.Width = width;
    map.Height = height;
    map.Channels = static_cast<int>(n);
    map.RowStride = (std::size_t{width} * n + 3) & ~std::size_t{3};
    const std::size_t pixelCount = std::size_t{width} * height;
    if (width > kMaxMapSide || height > kMaxMapSide)
        return refuse("Couldn't load " + name + ". Image too large.");
    // The file must be able to hold the pixels it declares before their buffer is allocated.
    const std::size_t leastData =
        imageType == 2 ? pixelCount * n : (pixelCount + kMaxRunPixels - 1) / kMaxRunPixels * (1 + n);
    if (reader.Remaining() < leastData) return refuse(cannotRead);

    if (imageType == 2) {
        std::span<const std::uint8_t> data;
        if (!reader.Take(pixelCount * n, data)) return refuse(cannotRead);
        map.Pixels.assign(map.RowStride * height, 0);
        PixelWriter writer(map);
        for (std::size_t i = 0; i < pixelCount; ++i)
            writer.put(data.data() + i * n);
    } else {
        // Packets: header h < 128 is a raw run of h + 1 pixels, otherwise one pixel repeated
        // h - 127 times. A run that goes past the image is cut off at its end; packet data that
        // ends before the image is full refuses the file.
        std::span<const std::uint8_t> packets = reader.Rest();
        TByteReader packetReader(packets);
        map.Pixels.assign(map.RowStride * height, 0);
        PixelWriter writer(map);
        while (!writer.full()) {
            std::span<const std::uint8_t> packetHeader;
            if (!packetReader.Take(1, packetHeader)) return refuse(cannotRead);
            const std::uint8_t h = packetHeader[0];
            std::span<const std::uint8_t> pixel;
            if (h < 128) {
                for (int i = 0; i <= h && !writer.full(); ++i) {
                    if (!packetReader.Take(n, pixel)) return refuse(cannotRead);
                    writer.put(pixel.data());
                }
            } else {
                if (!packetReader.Take(n, pixel)) return refuse(cannotRead);
                for (int i = 0; i < h - 127 && !writer.full(); ++i)
                    writer.put(pixel.data());
            }
        }
    }
    result.Ok = true;
    return result;
}
