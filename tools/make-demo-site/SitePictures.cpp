/*
 * Makes the site's texture maps and turns them into file bytes. Each picture is filled pixel by
 * pixel from value noise that wraps at the picture's edges, written by put into a top-down RGB or
 * RGBA buffer. EncodePicture picks an encoder by the picture's format. The BMP and TGA encoders
 * write their headers and then write the rows bottom-up with the channels reversed. The TGA
 * encoder can also pack each row into run-length packets. JPEG goes through libjpeg into memory,
 * and a libjpeg failure reaches the caller as std::runtime_error through setjmp/longjmp.
 */
#include "SitePictures.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

#include "SiteNoise.h"

namespace demosite {

namespace {

// Clamps to [0, 1] and then rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128, and any
// input above 1 gives 255.
std::uint8_t toByte(double x) {
    return static_cast<std::uint8_t>(std::clamp(x, 0.0, 1.0) * 255.0 + 0.5);
}

// The buffer is zero-filled and holds size*size*channels bytes, computed in size_t: a 256 map with
// 3 channels takes 196,608 bytes.
TPicture blank(const std::string& name, TMapFormat format, int size, int channels) {
    TPicture p;
    p.fileName = name;
    p.format = format;
    p.width = p.height = size;
    p.channels = channels;
    p.pixels.assign(static_cast<std::size_t>(size) * size * channels, 0);
    return p;
}

void put(TPicture& p, int x, int y, double r, double g, double b, double a = 1.0) {
    // Pixel (x, y) starts at (y*width + x)*channels, with row 0 at the top, so callers must keep x
    // in [0, width) and y in [0, height).
    std::uint8_t* px = &p.pixels[(static_cast<std::size_t>(y) * p.width + x) * p.channels];
    px[0] = toByte(r);
    px[1] = toByte(g);
    px[2] = toByte(b);
    // A three-channel picture has no alpha byte, so a is ignored.
    if (p.channels == 4) px[3] = toByte(a);
}

// Noise that wraps around the picture's edges, so the map tiles without seams: the lattice
// coordinates are taken modulo the period.
double tileNoise(double x, double y, int period, std::uint32_t seed) {
    const std::int64_t ix = FloorToInt(x), iy = FloorToInt(y);
    const double fx = Fade(x - static_cast<double>(ix)), fy = Fade(y - static_cast<double>(iy));
    // Maps any index into [0, period), negatives included: with period 8, -1 % 8 is -1 in C++,
    // plus 8 gives 7. Lattice point 8 therefore reuses point 0, and a coordinate span of exactly
    // one period meets itself at the edges.
    auto w = [period](std::int64_t i) { return ((i % period) + period) % period; };
    const double a = LatticeValue(w(ix), w(iy), seed), b = LatticeValue(w(ix + 1), w(iy), seed);
    const double c = LatticeValue(w(ix), w(iy + 1), seed), d = LatticeValue(w(ix + 1), w(iy + 1), seed);
    const double top = a + (b - a) * fx, bottom = c + (d - c) * fx;
    return 2.0 * (top + (bottom - top) * fy) - 1.0;
}

// Unlike Fbm, the period doubles along with the coordinates, so every octave wraps at the same
// picture edge: a span of 8 with period 8 becomes 16 with period 16. Seeds step by 31 per octave.
double tileFbm(double x, double y, int period, int octaves, std::uint32_t seed) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * tileNoise(x, y, period, seed + static_cast<std::uint32_t>(o) * 31u);
        total += weight;
        weight *= 0.5;
        x *= 2;
        y *= 2;
        period *= 2;
    }
    return sum / total;
}

} // namespace

TPicture RockPicture(const std::string& fileName, TMapFormat format, int size) {
    TPicture p = blank(fileName, format, size, 3);
    // k maps the picture onto 8 lattice cells to match period 8. The crack noise at half that
    // scale spans 4 cells with period 4, and the grain at x*0.5 spans size/2 cells with period
    // size/2, so all three layers tile.
    const double k = 8.0 / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double n = tileFbm(x * k, y * k, 8, 5, 101);
            // cracks: where a second noise crosses zero
            const double c = std::abs(tileFbm(x * k * 0.5, y * k * 0.5, 4, 4, 102));
            // crack is 0.55 where c is 0 and rises smoothly to 1 once c reaches 0.05, so only thin
            // bands around the zero crossing darken.
            const double crack = 1.0 - 0.45 * (1.0 - Smoothstep(0.0, 0.05, c));
            const double grain = 0.06 * tileNoise(x * 0.5, y * 0.5, size / 2, 103);
            // n and grain keep l within about 0.22 to 0.78 before the cracks, and toByte clamps
            // anything that spills over.
            const double l = (0.50 + 0.22 * n + grain) * crack;
            put(p, x, y, l * 1.02, l * 0.98, l * 0.92);
        }
    return p;
}

TPicture ConcretePicture(const std::string& fileName, TMapFormat format, int size) {
    TPicture p = blank(fileName, format, size, 3);
    const double k = 16.0 / size;
    const int panel = size / 4; // formwork panels leave joints and tie holes
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double l = 0.70 + 0.05 * tileFbm(x * k, y * k, 16, 4, 201) +
                       0.03 * tileNoise(x * 0.7, y * 0.7, 180, 202);
            const int px = x % panel, py = y % panel;
            if (px == 0 || py == 0) l -= 0.12;
            // Two tie holes per panel sit at column panel/2, on rows panel/4 and 3*panel/4. A
            // squared distance of at most 2 takes the centre and its 8 neighbours, a 3x3 square:
            // with size 256 the holes are at (32, 16) and (32, 48) inside each panel.
            const int hx = px - panel / 2, hy = py - panel / 4;
            if (hx * hx + hy * hy <= 2 || hx * hx + (py - 3 * panel / 4) * (py - 3 * panel / 4) <= 2)
                l -= 0.25;
            l -= 0.06 * Smoothstep(0.4, 0.9, tileFbm(x * k * 0.25, y * k * 0.25, 4, 3, 203)); // stains
            put(p, x, y, l, l * 0.99, l * 0.96);
        }
    return p;
}

TPicture GrassPicture(const std::string& fileName, TMapFormat format, int size) {
    TPicture p = blank(fileName, format, size, 3);
    const double k = 8.0 / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double n = tileFbm(x * k, y * k, 8, 4, 301);
            const double dry = Smoothstep(0.2, 0.6, tileFbm(x * k * 0.5, y * k * 0.5, 4, 3, 302));
            // a few flat levels: grass cut in bands leaves runs the run-length packets can use
            const double level = std::floor((0.5 + 0.5 * n) * 6.0) / 6.0;
            // Worked example: n = 0.1 gives floor(0.55*6)/6 = 0.5. Only n = 1 reaches level 1, so
            // there are 7 levels. dry raises red most, by 0.20 against 0.08 for green.
            const double r = 0.22 + 0.10 * level + 0.20 * dry;
            const double g = 0.38 + 0.16 * level + 0.08 * dry;
            const double b = 0.12 + 0.05 * level + 0.06 * dry;
            put(p, x, y, r, g, b);
        }
    return p;
}

TPicture WaterPicture(const std::string& fileName, int size) {
    TPicture p = blank(fileName, TMapFormat::Tga32, size, 4);
    const double k = 8.0 / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // y is scaled by twice k, so it spans 16 cells over period 8 and wraps twice. The
            // ripple spans 32 cells in x and 64 in y over period 32, so both layers tile.
            const double n = tileFbm(x * k, y * k * 2.0, 8, 4, 401);
            const double ripple = tileNoise(x * k * 4.0, y * k * 8.0, 32, 402);
            const double l = 0.5 + 0.25 * n + 0.1 * ripple;
            // l stays within about [0.15, 0.85], so alpha runs from 0.65 to 0.79, bytes 166 to
            // 201.
            put(p, x, y, 0.18 + 0.10 * l, 0.36 + 0.15 * l, 0.40 + 0.12 * l, 0.62 + 0.2 * l);
        }
    return p;
}

namespace {

// Writes little-endian, and only the low 16 bits of v are written.
void le16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void le32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> encodeBmp(const TPicture& p) {
    // Each BMP row is padded up to a multiple of 4 bytes: width 10 gives 30 bytes rounded to 32,
    // while width 256 gives 768 and needs no padding.
    const std::uint32_t stride = (static_cast<std::uint32_t>(p.width) * 3 + 3) & ~3u;
    const std::uint32_t dataSize = stride * static_cast<std::uint32_t>(p.height);
    std::vector<std::uint8_t> out;
    // 54 bytes is the 14-byte file header plus the 40-byte info header.
    out.reserve(54 + dataSize);
    out.push_back('B');
    out.push_back('M');
    le32(out, 54 + dataSize);
    le32(out, 0);
    le32(out, 54); // pixel data right after the two headers: no palette
    // Size of the info header, followed by one plane and 24 bits per pixel.
    le32(out, 40);
    le32(out, static_cast<std::uint32_t>(p.width));
    le32(out, static_cast<std::uint32_t>(p.height)); // positive: bottom-up
    le16(out, 1);
    le16(out, 24);
    le32(out, 0); // no compression
    le32(out, dataSize);
    le32(out, 2835); // 72 dpi
    le32(out, 2835);
    le32(out, 0); // colours used: the viewer reads this many palette bytes
    le32(out, 0);
    for (int y = p.height - 1; y >= 0; --y) {
        const std::uint8_t* row = &p.pixels[static_cast<std::size_t>(y) * p.width * p.channels];
        for (int x = 0; x < p.width; ++x) {
            // BMP stores blue, green, red. Reading offsets 2, 1 and 0 with the picture's own
            // channel count also skips alpha in a four-channel picture.
            out.push_back(row[x * p.channels + 2]);
            out.push_back(row[x * p.channels + 1]);
            out.push_back(row[x * p.channels + 0]);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(p.width) * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

std::vector<std::uint8_t> encodeTga(const TPicture& p, bool rle) {
    const int n = p.channels;
    std::vector<std::uint8_t> out;
    out.push_back(0);            // no image id: the viewer takes the pixels right after the header
    out.push_back(0);            // no colour map
    out.push_back(rle ? 10 : 2); // true colour, run-length or raw
    for (int i = 0; i < 5; ++i)
        out.push_back(0); // colour-map fields
    le16(out, 0);         // x origin
    le16(out, 0);         // y origin
    le16(out, static_cast<unsigned>(p.width));
    le16(out, static_cast<unsigned>(p.height));
    // Bits per pixel come from the channel count, 24 or 32, and must agree with the bytes emit
    // writes.
    out.push_back(static_cast<std::uint8_t>(8 * n));
    out.push_back(n == 4 ? 8 : 0); // alpha bits; origin bottom-left, rows bottom-up
    auto pixel = [&](int x, int y) { return &p.pixels[(static_cast<std::size_t>(y) * p.width + x) * n]; };
    auto emit = [&](const std::uint8_t* px) {
        out.push_back(px[2]);
        out.push_back(px[1]);
        out.push_back(px[0]);
        if (n == 4) out.push_back(px[3]);
    };
    // Compares all n bytes, alpha included, so pixels that differ only in alpha never share a run.
    auto same = [&](const std::uint8_t* a, const std::uint8_t* b) { return std::equal(a, a + n, b); };
    for (int y = p.height - 1; y >= 0; --y) {
        if (!rle) {
            for (int x = 0; x < p.width; ++x)
                emit(pixel(x, y));
            continue;
        }
        // packets stay within a row
        int x = 0;
        while (x < p.width) {
            int run = 1;
            // A packet header keeps count-1 in 7 bits, so runs stop at 128 pixels.
            while (x + run < p.width && run < 128 && same(pixel(x, y), pixel(x + run, y)))
                ++run;
            // A repeat packet is a header of 0x80|(run-1) followed by the pixel once: five equal
            // pixels give 0x84 and one pixel.
            if (run >= 2) {
                out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
                emit(pixel(x, y));
                x += run;
                continue;
            }
            int raw = 1;
            // The raw packet stops before two equal neighbours so that they can open a run. For
            // the row A B C C D: raw 0x01 with A and B, then run 0x81 with C, then raw 0x00 with
            // D.
            while (x + raw < p.width && raw < 128 &&
                   !(x + raw + 1 < p.width && same(pixel(x + raw, y), pixel(x + raw + 1, y))))
                ++raw;
            out.push_back(static_cast<std::uint8_t>(raw - 1));
            for (int i = 0; i < raw; ++i)
                emit(pixel(x + i, y));
            x += raw;
        }
    }
    return out;
}

// mgr must stay the first member: libjpeg hands back the pointer to it in info->err, and
// onJpegError casts that pointer to the whole JpegError.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void onJpegError(j_common_ptr info) {
    // Jumps back to the setjmp in encodeJpegRaw instead of returning to libjpeg.
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// No C++ object with a destructor lives across the setjmp.
bool encodeJpegRaw(const TPicture& p, unsigned char** buffer, unsigned long* size) {
    jpeg_compress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    // setjmp returns 0 on the first pass and nonzero after longjmp. The buffer that jpeg_mem_dest
    // may already have allocated is left for the caller to free.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(p.width);
    info.image_height = static_cast<JDIMENSION>(p.height);
    // Three components match the channels == 3 check in encodeJpeg, so stride below is width*3.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 88, TRUE);
    info.dct_method = JDCT_ISLOW; // the exact integer transform: the same bytes on every machine
    info.optimize_coding = FALSE;
    jpeg_start_compress(&info, TRUE);
    const int stride = p.width * p.channels;
    // Rows are fed top-first, the same order as the buffer, one scanline per call.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&p.pixels[static_cast<std::size_t>(info.next_scanline) * stride]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

std::vector<std::uint8_t> encodeJpeg(const TPicture& p) {
    if (p.channels != 3) throw std::runtime_error("JPEG maps are RGB");
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = encodeJpegRaw(p, &buffer, &size);
    std::vector<std::uint8_t> out;
    // The bytes are copied before the buffer is freed. std::free runs on both paths, and it does
    // nothing if the buffer is still nullptr.
    if (ok) out.assign(buffer, buffer + size);
    std::free(buffer);
    if (!ok) throw std::runtime_error("libjpeg could not encode " + p.fileName);
    return out;
}

} // namespace

std::vector<std::uint8_t> EncodePicture(const TPicture& p) {
    // Tga24 and Tga32 share the raw TGA encoder, which takes the bit depth from the picture's
    // channels, not from the format.
    switch (p.format) {
    case TMapFormat::Bmp24:
        return encodeBmp(p);
    case TMapFormat::Jpeg:
        return encodeJpeg(p);
    case TMapFormat::Tga24:
        return encodeTga(p, false);
    case TMapFormat::Tga24Rle:
        return encodeTga(p, true);
    case TMapFormat::Tga32:
        return encodeTga(p, false);
    }
    // Reached only for a value outside the enum, and returns no bytes.
    return {};
}

} // namespace demosite
