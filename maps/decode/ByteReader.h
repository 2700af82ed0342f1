// A cursor over file bytes that knows how much is left; reads fail instead of leaving the span.
// Header fields are then read with the loaders of LittleEndian.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class TByteReader {
  public:
    explicit TByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - pos_; }

    bool Skip(std::uint64_t n) {
        if (Remaining() < n) return false;
        pos_ += static_cast<std::size_t>(n);
        return true;
    }

    bool Take(std::size_t n, std::span<const std::uint8_t>& out) {
        if (Remaining() < n) return false;
        out = bytes_.subspan(pos_, n);
        pos_ += n;
        return true;
    }

    std::span<const std::uint8_t> Rest() const { return bytes_.subspan(pos_); }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};
