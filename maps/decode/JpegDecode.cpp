// JPEG reader on libjpeg: header, then a full-size decode straight into the map's buffer, bottom
// row first, as red, green, blue and an opaque alpha (libjpeg-turbo's RGBA output; greyscale comes
// out as equal red, green and blue). libjpeg reports errors by calling error_exit, which must not
// return; it jumps back here, so a broken stream is refused with a message instead of ending the
// load.
//
// Largest allocation from a hostile file: the map, at most 8,192 x 8,192 x 4 bytes (256 MiB; a
// few hundred bytes of header can declare it, the missing image data then decodes as grey), plus
// libjpeg's working memory, capped at kMaxJpegWorkBytes (128 MiB): a progressive file whose
// coefficients need more is refused. There is no second full-size copy. Time is bounded too: a
// progressive file of more than kMaxJpegScans scans is refused as it reaches the next one.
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

// libjpeg calls the progress monitor as it reads; input_scan_number counts the scans begun.
void refuseEndlessScans(j_common_ptr common) {
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (common->is_decompressor && info->input_scan_number > kMaxJpegScans) common->err->error_exit(common);
}

[[noreturn]] void jumpOnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JumpErrorManager*>(info->err);
    std::longjmp(errors->jump, 1);
}

void keepQuiet(j_common_ptr) {} // warnings (such as a truncated stream) are not printed

enum class Outcome { Decoded, NotAJpeg, TooLarge };

// Only C objects live in this frame, so the jump back skips no destructor; the map's buffer belongs
// to the caller's result and is released there.
Outcome decodeInto(std::span<const std::uint8_t> file, TDecodedMap& map) {
    jpeg_decompress_struct info;
    JumpErrorManager errors;
    jpeg_progress_mgr progress;
    std::memset(&info, 0, sizeof info);
    std::memset(&progress, 0, sizeof progress);
    progress.progress_monitor = refuseEndlessScans;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    errors.base.output_message = keepQuiet;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return Outcome::NotAJpeg;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    // Without a cap libjpeg would take whatever a progressive file's coefficients need; past it,
    // having no backing store, it raises an error and the file is refused.
    info.mem->max_memory_to_use = kMaxJpegWorkBytes;
    if (file.empty()) {
        jpeg_destroy_decompress(&info);
        return Outcome::NotAJpeg;
    }
    jpeg_mem_src(&info, const_cast<unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return Outcome::NotAJpeg;
    }
    if (info.image_width > static_cast<unsigned>(kMaxMapSide) ||
        info.image_height > static_cast<unsigned>(kMaxMapSide)) {
        jpeg_destroy_decompress(&info);
        return Outcome::TooLarge;
    }
    info.out_color_space = JCS_EXT_RGBA; // alpha written as 255
    info.scale_num = 1;
    info.scale_denom = 1;
    jpeg_start_decompress(&info);
    if (info.output_components != 4 || info.output_width == 0 || info.output_height == 0) {
        jpeg_destroy_decompress(&info);
        return Outcome::NotAJpeg;
    }
    map.Width = static_cast<std::uint16_t>(info.output_width);
    map.Height = static_cast<std::uint16_t>(info.output_height);
    map.Channels = 4;
    map.RowStride = std::size_t{info.output_width} * 4;
    map.Pixels.resize(map.RowStride * info.output_height);
    while (info.output_scanline < info.output_height) {
        // The picture's top row is the buffer's last.
        JSAMPROW row =
            map.Pixels.data() + std::size_t{info.output_height - 1 - info.output_scanline} * map.RowStride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Outcome::Decoded;
}

} // namespace

TMapDecodeResult DecodeJpegMap(std::span<const std::uint8_t> file, const std::string& path) {
    TMapDecodeResult result;
    const std::string message = "Couldn't load JPG - " + MapMessages::Quoted(path);
    switch (decodeInto(file, result.Map)) {
    case Outcome::Decoded:
        result.Ok = true;
        return result;
    case Outcome::TooLarge:
        return MapMessages::Refusal(message + ". Image too large.", MapMessages::kBmpCaption);
    case Outcome::NotAJpeg:
        break;
    }
    return MapMessages::Refusal(message, MapMessages::kBmpCaption);
}
