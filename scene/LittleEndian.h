// Little-endian values from raw bytes: 3DS stores every number this way, whatever the host.
// p must have the bytes; callers check the length first.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// A plain copy on a little-endian host; the mesh arrays read millions of these.
inline std::uint16_t LoadU16(const std::uint8_t* p) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint16_t value;
        std::memcpy(&value, p, sizeof value);
        return value;
    } else {
        return static_cast<std::uint16_t>(p[0] | p[1] << 8);
    }
}

inline std::uint32_t LoadU32(const std::uint8_t* p) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t value;
        std::memcpy(&value, p, sizeof value);
        return value;
    } else {
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }
}

inline float LoadF32(const std::uint8_t* p) {
    const std::uint32_t bits = LoadU32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
