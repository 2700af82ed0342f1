// Pure decoders of the three texture map formats: file bytes in, a pixel buffer or a refusal out.
// No GL here, so they run in the display-free (sanitizer) build.
//
// Every decoder is safe on untrusted input: it reads only inside the given bytes, refuses a map wider
// or taller than kMaxMapSide before allocating anything, and never throws for bad data. The largest
// allocation a hostile file can cause is given in each decoder's own header comment; none is larger
// than kMaxMapBytes plus, for JPEG only, libjpeg's working memory (capped at kMaxJpegWorkBytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Rows bottom-up, 8-bit channels red, green, blue (3 per pixel) or red, green, blue, alpha (4).
// Each row starts at a multiple of 4 bytes, which is what GL reads with its default unpacking
// alignment of 4.
struct TDecodedMap {
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    int Channels = 3; // 3 or 4
    std::size_t RowStride = 0;
    std::vector<std::uint8_t> Pixels;

    const std::uint8_t* PixelAt(int x, int row) const {
        return Pixels.data() + static_cast<std::size_t>(row) * RowStride +
               static_cast<std::size_t>(x) * Channels;
    }
};

// A decoder's answer. When Ok is false, Text and Caption are the message for the user.
struct TMapDecodeResult {
    bool Ok = false;
    TDecodedMap Map;
    std::string Text;
    std::string Caption;
};

// The widest and tallest map read. A site's texture maps are far smaller; 8,192 is at or above the
// largest texture any GL 1.1 card takes, so nothing drawable is lost. Larger maps are refused with
// the format's "Image too large." message before a single pixel byte is allocated.
inline constexpr int kMaxMapSide = 8192;
// Upper bound for one decoded map: kMaxMapSide squared, 4 bytes a pixel (256 MiB).
inline constexpr std::size_t kMaxMapBytes = std::size_t{kMaxMapSide} * kMaxMapSide * 4;
// libjpeg's own memory for one decode (its line buffers and, for a progressive or multi-scan
// file, the whole image's coefficients); a file needing more is refused.
inline constexpr long kMaxJpegWorkBytes = 128L << 20;
// A progressive JPEG may repeat its scans without end, each one decoded over the whole picture:
// past this many the file is refused, so a hostile map costs a bounded time. Encoders write about
// ten (libjpeg's own progression) to a few dozen; libjpeg-turbo's fuzzers stop at 500.
inline constexpr int kMaxJpegScans = 100;

// The path appears only in the messages.
// Windows bitmap: 14-byte file header, 40-byte information header, "colours used" bytes of
// palette, then the pixel data. Accepts 24-bit uncompressed bottom-up images only.
TMapDecodeResult DecodeBitmapMap(std::span<const std::uint8_t> file, const std::string& path);
// Truevision TGA types 2 (raw) and 10 (run-length), 24 or 32 bits, no colour map. Pixel data right
// after the 18-byte header; rows in file order.
TMapDecodeResult DecodeTargaMap(std::span<const std::uint8_t> file, const std::string& path);
// JPEG through libjpeg, any colour space it can turn into RGB; alpha 255.
TMapDecodeResult DecodeJpegMap(std::span<const std::uint8_t> file, const std::string& path);

// The map messages, exactly as the user sees them.
namespace MapMessages {
inline constexpr const char* kBmpCaption = "BMP Unit";
inline constexpr const char* kTgaErrorCaption = "TGA File Error";
inline constexpr const char* kTgaNotFoundCaption = "TGA Texture";
std::string Quoted(const std::string& path);
// A decoder's answer when it refuses a file: Ok false, the message and its caption.
TMapDecodeResult Refusal(std::string text, const char* caption);
} // namespace MapMessages
