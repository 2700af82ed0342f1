// JPEG reader on libjpeg: header, then a full-size decode to 8-bit RGB samples (greyscale comes
// out as equal red, green and blue). libjpeg reports errors by calling error_exit, which must not
// return; it jumps back here, so a broken stream is refused with a message instead of ending the
// load.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "MapDecode.h"

namespace {

struct JumpErrorManager {
    jpeg_error_mgr base; // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JumpErrorManager*>(info->err);
    std::longjmp(errors->jump, 1);
}

void keepQuiet(j_common_ptr) {} // warnings (such as a truncated stream) are not printed

// Only C objects live in this frame, so the jump back skips no destructor. The decoded picture
// goes to rgb (top-down, 3 bytes a pixel) owned by the caller.
bool decodeToRgb(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& rgb, unsigned& width,
                 unsigned& height) {
    jpeg_decompress_struct info;
    JumpErrorManager errors;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    errors.base.output_message = keepQuiet;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    if (file.empty()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_mem_src(&info, const_cast<unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = 1;
    const std::size_t bytes = std::size_t{info.image_width} * info.image_height * 4;
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > 0xFFFF ||
        info.image_height > 0xFFFF || bytes > kMaxMapBytes) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    width = info.output_width;
    height = info.output_height;
    rgb.resize(std::size_t{width} * height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + std::size_t{info.output_scanline} * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

TMapDecodeResult DecodeJpegMap(std::span<const std::uint8_t> file, const std::string& path) {
    TMapDecodeResult result;
    std::vector<std::uint8_t> rgb;
    unsigned width = 0;
    unsigned height = 0;
    if (!decodeToRgb(file, rgb, width, height))
        return MapMessages::Refusal("Couldn't load JPG - " + MapMessages::Quoted(path),
                                    MapMessages::kBmpCaption);
    // Top row of the picture last: the buffer is bottom-up, 4 bytes a pixel, opaque.
    TDecodedMap& map = result.Map;
    map.Width = static_cast<std::uint16_t>(width);
    map.Height = static_cast<std::uint16_t>(height);
    map.Channels = 4;
    map.RowStride = std::size_t{width} * 4;
    map.Pixels.resize(map.RowStride * height);
    for (unsigned y = 0; y < height; ++y) {
        const std::uint8_t* source = rgb.data() + std::size_t{height - 1 - y} * width * 3;
        std::uint8_t* target = map.Pixels.data() + std::size_t{y} * map.RowStride;
        for (unsigned x = 0; x < width; ++x, source += 3, target += 4) {
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
            target[3] = 255;
        }
    }
    result.Ok = true;
    return result;
}
