// The cursor over one 3DS chunk: bounded reads of the chunk's bytes, nothing about what they mean.
// What the reader makes of a broken file is listed in Reader3DS.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class T3DModel;
struct TLoadContext;

inline constexpr std::size_t kMaxNameLength = 255;
inline constexpr std::int32_t kChunkHeaderSize = 6;
inline constexpr int kMaxChunkDepth = 64; // real files nest fewer than ten levels

class TChunk {
  public:
    // A cursor over nothing; ReadHeader then finds no bytes.
    explicit TChunk(T3DModel* model) : Model(model) {}
    // The root cursor over a whole file.
    TChunk(T3DModel* model, std::span<const std::uint8_t> file);

    std::uint16_t ID = 0;
    std::int32_t Length = 0;    // as stored in the header (0xFFFFFFFF reads as -1)
    std::int32_t BytesRead = 0; // header included
    T3DModel* Model;

    // A fresh cursor at this chunk's read position, over what is left of this chunk.
    TChunk Child() const;

    // Reads the 6-byte header and narrows the view to the stored length (clamped). Returns the
    // bytes consumed: 6, or fewer when the header is cut short (the cursor then holds nothing more).
    int ReadHeader();
    // A complete header with a length of at least 6.
    bool HeaderIsSound() const;
    // Nested too deep to be walked (the root is depth 0).
    bool TooDeep() const { return depth_ > kMaxChunkDepth; }
    // Bytes of this chunk not yet consumed.
    std::int32_t Remaining() const { return size_ - BytesRead; }
    bool HasMore() const { return BytesRead < size_; }
    void Skip() { BytesRead = size_; }
    // All n bytes or nothing.
    bool ReadBytes(void* buffer, std::size_t n);
    bool ReadU16(std::uint16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadF32(float& value);
    // All n bytes as a view into the file, or nothing (bytes is then empty).
    bool ReadSpan(std::size_t n, std::span<const std::uint8_t>& bytes);
    // Everything left in the chunk.
    std::vector<std::uint8_t> ReadRest();
    // Bytes up to a zero or the end of the chunk; at most kMaxNameLength of them are kept.
    std::string ReadName();
    // n more bytes counted; never beyond the chunk.
    void AddBytesRead(std::int32_t n);

    // The walk every walker shares: for each sub-chunk of this chunk, read its header, let
    // act(child) consume it, and count the child's bytes here. An unsound header ends the walk
    // with the rest of this chunk skipped: where the next sibling starts is unknown.
    template <typename Act> void ForEachChild(Act&& act) {
        while (HasMore()) {
            TChunk child = Child();
            child.ReadHeader();
            if (!child.HeaderIsSound()) {
                Skip();
                break;
            }
            act(child);
            AddBytesRead(child.BytesRead);
        }
    }

    // The main walker over the sub-chunks of parent (this cursor only provides Model); defined
    // with the other walkers in Reader3DS.cpp.
    void ProcessChunks(TChunk& parent, TLoadContext& context);

  private:
    TChunk(T3DModel* model, const std::uint8_t* data, std::int32_t size, int depth)
        : Model(model), data_(data), size_(size), depth_(depth) {}

    const std::uint8_t* data_ = nullptr; // the chunk's first header byte
    std::int32_t size_ = 0;              // bytes this cursor may use, header included
    int depth_ = 0;
    bool headerComplete_ = false;
};
