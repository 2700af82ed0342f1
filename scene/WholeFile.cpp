#include "WholeFile.h"

#include <cstdio>

#include "Platform.h"

bool ReadWholeFile(const std::filesystem::path& path, TFileBytes& bytes, std::uintmax_t maxSize) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > maxSize) return false;
    std::FILE* file = OpenFile(path, "rb");
    if (!file) return false;
    bytes.Size = static_cast<std::size_t>(size);
    // Left uninitialised before the read: zeroing tens of megabytes first cost a tenth of a
    // scene load.
    bytes.Data.reset(new std::uint8_t[bytes.Size]);
    const std::size_t got = bytes.Size == 0 ? 0 : std::fread(bytes.Data.get(), 1, bytes.Size, file);
    const bool ok = got == bytes.Size && !std::ferror(file);
    std::fclose(file);
    return ok;
}
