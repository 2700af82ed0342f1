// The demo site's texture maps: pictures made here, and the file formats the viewer reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demosite {

enum class TMapFormat {
    Bmp24,    // Windows bitmap, 24 bits, uncompressed, bottom-up
    Jpeg,     // baseline JPEG through libjpeg
    Tga24,    // TGA type 2, 24 bits
    Tga24Rle, // TGA type 10, 24 bits
    Tga32,    // TGA type 2, 32 bits with alpha
};

struct TPicture {
    std::string fileName;
    TMapFormat format = TMapFormat::Bmp24;
    int width = 0;
    int height = 0;
    int channels = 3;                 // 3: RGB, 4: RGBA (Tga32 only)
    std::vector<std::uint8_t> pixels; // rows from the top of the picture down
};

TPicture RockPicture(const std::string& fileName, TMapFormat format, int size);
TPicture ConcretePicture(const std::string& fileName, TMapFormat format, int size);
TPicture GrassPicture(const std::string& fileName, TMapFormat format, int size);
TPicture WaterPicture(const std::string& fileName, int size); // always Tga32: its alpha makes it translucent

// The file bytes. Throws std::runtime_error when libjpeg fails.
std::vector<std::uint8_t> EncodePicture(const TPicture& p);

} // namespace demosite
