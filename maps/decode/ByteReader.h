// A cursor over file bytes that knows how much is left; reads fail instead of leaving the span.
// Header fields are then read with the loaders of LittleEndian.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }

    bool skip(std::uint64_t n) {
        if (remaining() < n) return false;
        pos_ += static_cast<std::size_t>(n);
        return true;
    }

    bool take(std::size_t n, std::span<const std::uint8_t>& out) {
        if (remaining() < n) return false;
        out = bytes_.subspan(pos_, n);
        pos_ += n;
        return true;
    }

    std::span<const std::uint8_t> rest() const { return bytes_.subspan(pos_); }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};
