// The JPEG decoder through libjpeg: a decoded map is RGBA, opaque, in one buffer of its own size.
#include "FuzzMaps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TMapDecodeResult result = DecodeJpegMap({data, size}, kFuzzMapPath);
    RequireSoundResult(result, MapMessages::kBmpCaption);
    if (!result.Ok) return 0;
    const TDecodedMap& map = result.Map;
    Require(map.Channels == 4 && map.RowStride == std::size_t{map.Width} * 4, "JPEG maps are packed RGBA");
    for (std::size_t k = 3; k < map.Pixels.size(); k += 4)
        Require(map.Pixels[k] == 255, "JPEG maps are opaque");
    return 0;
}
