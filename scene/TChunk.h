// The cursor over one 3DS chunk, and the main walker.
//
// The reader accepts the subset of 3DS the viewer draws: the main chunk 0x4D4D, the version 0x0002,
// the editor 0x3D3D with its mesh version 0x3D3E, named objects 0x4000 with their triangle mesh
// 0x4100 (vertices 0x4110, faces 0x4120, face material groups 0x4130, texture coordinates 0x4140)
// and materials 0xAFFF (name, ambient, diffuse and specular colours, shininess, the map file of
// texture map 1). Everything else is skipped by its length.
//
// It is safe on untrusted input. The whole file is in memory and every cursor sees only its own
// chunk's bytes, clamped to what its parent has left; a read that does not fit fails and reads
// nothing. What a broken file gets:
// - a chunk whose length reaches past its parent or the file is read as far as the bytes go;
// - a header cut short, or a length below the 6 header bytes (0 included), ends the walk of the
//   parent at that point: where the next sibling starts is unknown. What came before is kept;
// - a count larger than its chunk holds reads the whole records that are there, and the count
//   becomes the number read (a face list cut this way has no room left for its sub-chunks);
// - a name without its zero ends at the end of its chunk; names keep at most 255 bytes (the
//   rest up to the zero is skipped), the same for object, material, group and map names;
// - a version, mesh version or shininess payload longer than its form is read from its start;
// - chunks nested deeper than kMaxChunkDepth are skipped whole (the walkers recurse).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class T3DModel;
class IProgressGauge;
class IMessageSink;
class ITextureService;
class TScheduleBinding;

// What the walkers of one load share besides the model.
struct TLoadContext {
    IProgressGauge& gauge;
    IMessageSink& messages;
    ITextureService& textures;
    TScheduleBinding& schedule;
};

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

    // The main walker over the sub-chunks of parent (this cursor only provides Model).
    void ProcessChunks(TChunk& parent, TLoadContext& context);

  private:
    TChunk(T3DModel* model, const std::uint8_t* data, std::int32_t size, int depth)
        : Model(model), data_(data), size_(size), depth_(depth) {}

    const std::uint8_t* data_ = nullptr; // the chunk's first header byte
    std::int32_t size_ = 0;              // bytes this cursor may use, header included
    int depth_ = 0;
    bool headerComplete_ = false;
};
