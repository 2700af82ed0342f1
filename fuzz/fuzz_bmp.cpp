// The bitmap decoder: a decoded map's pixels all came from the file, and its row padding is zero.
#include "FuzzMaps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TMapDecodeResult result = DecodeBitmapMap({data, size}, kFuzzMapPath);
    RequireSoundResult(result, MapMessages::kBmpCaption);
    if (!result.Ok) return 0;
    const TDecodedMap& map = result.Map;
    Require(map.Channels == 3, "bitmaps decode to RGB");
    Require(map.Pixels.size() <= size, "a bitmap's pixels are all in its file");
    const std::size_t used = std::size_t{map.Width} * 3;
    for (std::size_t row = 0; row < map.Height; ++row)
        for (std::size_t k = used; k < map.RowStride; ++k)
            Require(map.Pixels[row * map.RowStride + k] == 0, "row padding is zero");
    return 0;
}
