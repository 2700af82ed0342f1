// The checks of the map decoder targets: a decoded map is a buffer GL can read as described, and
// a refusal is a message for the user with nothing decoded.
#pragma once

#include <span>
#include <string>

#include "FuzzChecks.h"
#include "MapDecode.h"

inline const std::string kFuzzMapPath = "0_ModMaps\\Mapa.X";

inline void RequireSoundResult(const TMapDecodeResult& result, const char* caption) {
    if (!result.Ok) {
        Require(!result.Text.empty() && result.Caption == caption,
                "a refusal carries its message and caption");
        return;
    }
    const TDecodedMap& map = result.Map;
    Require(map.Width >= 1 && map.Width <= kMaxMapSide && map.Height >= 1 && map.Height <= kMaxMapSide,
            "a map's sides lie in 1..kMaxMapSide");
    Require(map.Channels == 3 || map.Channels == 4, "3 or 4 channels");
    Require(map.RowStride % 4 == 0 && map.RowStride >= std::size_t{map.Width} * map.Channels &&
                map.RowStride < std::size_t{map.Width} * map.Channels + 4,
            "rows padded to the next 4 bytes");
    Require(map.Pixels.size() == map.RowStride * map.Height, "the buffer holds every row");
}
