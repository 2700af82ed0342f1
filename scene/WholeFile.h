// A file read whole into one buffer of exactly its size: the scene, the texture maps and the demo
// writer's schedule check all read this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

struct TFileBytes {
    std::unique_ptr<std::uint8_t[]> Data;
    std::size_t Size = 0;
    std::span<const std::uint8_t> View() const { return {Data.get(), Size}; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(Data.get()), Size}; }
};

// False when path is not a regular file (a folder, a device, a pipe), is larger than maxSize or
// cannot be read; bytes then holds nothing to rely on.
bool ReadWholeFile(const std::filesystem::path& path, TFileBytes& bytes, std::uintmax_t maxSize = SIZE_MAX);
