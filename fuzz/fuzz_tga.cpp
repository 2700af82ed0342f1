// The TGA decoder: a decoded map came from a file that could hold it (a raw file every pixel, a
// run-length one at least one packet per 128 pixels).
#include "FuzzMaps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TMapDecodeResult result = DecodeTargaMap({data, size}, kFuzzMapPath);
    RequireSoundResult(result, MapMessages::kTgaErrorCaption);
    if (!result.Ok) return 0;
    const TDecodedMap& map = result.Map;
    const std::size_t pixels = std::size_t{map.Width} * map.Height;
    const auto n = static_cast<std::size_t>(map.Channels);
    Require(size >= 18, "a decoded TGA has its header");
    const bool runLength = data[2] == 10;
    const std::size_t least = runLength ? (pixels + 127) / 128 * (1 + n) : pixels * n;
    Require(size - 18 >= least, "the file holds the pixels it declares");
    return 0;
}
