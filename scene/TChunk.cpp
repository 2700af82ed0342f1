/*
 * A bounded reader over a slice of a 3DS file. Each view holds a data pointer, a size and
 * BytesRead, and every read fails without moving on when Remaining() is too short. ReadHeader
 * starts a view and narrows its size to the stored length. Child opens a view one level deeper
 * over the bytes left.
 */
#include "TChunk.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "LittleEndian.h"

TChunk::TChunk(T3DModel* model, std::span<const std::uint8_t> file)
    : Model(model), data_(file.data()),
      size_(static_cast<std::int32_t>(std::min<std::size_t>(file.size(), INT32_MAX))) {}

TChunk TChunk::Child() const {
    return TChunk(Model, data_ + BytesRead, Remaining(), depth_ + 1);
}

int TChunk::ReadHeader() {
    BytesRead = 0;
    ID = 0;
    Length = 0;
    headerComplete_ = size_ >= kChunkHeaderSize;
    if (!headerComplete_) {
        BytesRead = size_; // a cut header: nothing more to read here
        return size_;
    }
    std::uint16_t id = 0;
    std::uint32_t length = 0;
    ReadU16(id);
    ReadU32(length);
    ID = id;
    Length = static_cast<std::int32_t>(length);
    // Clamp the view to the stored length; a length too small for its own header is unsound
    // (see HeaderIsSound) and keeps the view at the header.
    if (length < static_cast<std::uint32_t>(kChunkHeaderSize)) {
        size_ = kChunkHeaderSize;
    } else if (length < static_cast<std::uint32_t>(size_)) {
        size_ = static_cast<std::int32_t>(length);
    }
    return kChunkHeaderSize;
}

bool TChunk::HeaderIsSound() const {
    // Cast back to unsigned, a stored length above INT32_MAX counts as large rather than negative.
    return headerComplete_ &&
           static_cast<std::uint32_t>(Length) >= static_cast<std::uint32_t>(kChunkHeaderSize);
}

bool TChunk::ReadBytes(void* buffer, std::size_t n) {
    if (static_cast<std::size_t>(Remaining()) < n) return false;
    if (n > 0) std::memcpy(buffer, data_ + BytesRead, n);
    BytesRead += static_cast<std::int32_t>(n);
    return true;
}

bool TChunk::ReadSpan(std::size_t n, std::span<const std::uint8_t>& bytes) {
    bytes = {};
    if (static_cast<std::size_t>(Remaining()) < n) return false;
    // The span points into the file's bytes; nothing is copied.
    bytes = {data_ + BytesRead, n};
    BytesRead += static_cast<std::int32_t>(n);
    return true;
}

bool TChunk::ReadU16(std::uint16_t& value) {
    std::uint8_t b[2];
    if (!ReadBytes(b, 2)) return false;
    value = LoadU16(b);
    return true;
}

bool TChunk::ReadU32(std::uint32_t& value) {
    std::uint8_t b[4];
    if (!ReadBytes(b, 4)) return false;
    value = LoadU32(b);
    return true;
}

bool TChunk::ReadF32(float& value) {
    std::uint8_t b[4];
    if (!ReadBytes(b, 4)) return false;
    value = LoadF32(b);
    return true;
}

std::vector<std::uint8_t> TChunk::ReadRest() {
    std::vector<std::uint8_t> rest(data_ + BytesRead, data_ + size_);
    Skip();
    return rest;
}

std::string TChunk::ReadName() {
    std::string name;
    while (HasMore()) {
        const auto c = static_cast<char>(data_[BytesRead++]);
        if (c == '\0') break;
        // Every byte up to the NUL is consumed, but only the first kMaxNameLength are kept.
        if (name.size() < kMaxNameLength) name += c;
    }
    return name;
}

void TChunk::AddBytesRead(std::int32_t n) {
    // A zero or negative n is ignored, and the step is clamped to Remaining().
    if (n > 0) BytesRead += std::min(n, Remaining());
}
