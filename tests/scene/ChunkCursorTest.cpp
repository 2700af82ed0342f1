// The cursor's own guarantees: a child sees only what its parent has left, reads are all or
// nothing, and a broken header is recognisable.
#include <gtest/gtest.h>

#include "ChunkWriter.h"
#include "T3DModel.h"
#include "TChunk.h"

namespace {
// Builds an 18-byte parent: its 6-byte header, then a child with a 6-byte header, a 4-byte payload
// and the given stored length, then two trailing bytes. That leaves 12 bytes after the parent
// header.
std::vector<std::uint8_t> parentWithChild(std::uint32_t childLength) {
    TChunkWriter w;
    w.Begin(0x1111);
    w.Begin(0x2222);
    w.U32(0xAABBCCDD);
    w.EndWithLength(childLength);
    w.U16(0x3333); // two more bytes of the parent
    w.End();
    return w.Take();
}
} // namespace

TEST(ChunkCursor, ChildIsClampedToItsParent) {
    struct Row {
        std::uint32_t storedLength;
        std::int32_t childSize; // what the child may read, header included
        bool sound;
    };
    // Stored lengths of 13 and 0xFFFFFFFF are cut to the 12 bytes the parent has left, and 12 also
    // takes in the parent's two trailing bytes. Lengths below the 6-byte header are unsound, yet
    // the child still consumes that header.
    for (const Row& row : {Row{10, 10, true}, Row{12, 12, true}, Row{13, 12, true}, Row{0xFFFFFFFF, 12, true},
                           Row{6, 6, true}, Row{5, 6, false}, Row{0, 6, false}}) {
        SCOPED_TRACE(row.storedLength);
        const auto bytes = parentWithChild(row.storedLength);
        T3DModel model(0);
        TChunk root(&model, bytes);
        ASSERT_EQ(root.ReadHeader(), 6);
        EXPECT_EQ(root.ID, 0x1111);
        TChunk child = root.Child();
        EXPECT_EQ(child.ReadHeader(), 6);
        EXPECT_EQ(child.ID, 0x2222);
        EXPECT_EQ(child.Length, static_cast<std::int32_t>(row.storedLength));
        EXPECT_EQ(child.HeaderIsSound(), row.sound);
        EXPECT_EQ(child.Remaining(), row.childSize - 6);
        child.Skip();
        EXPECT_EQ(child.BytesRead, row.childSize);
        root.AddBytesRead(child.BytesRead);
        // The parent loses exactly what the child consumed: with childSize 10 it has 18 - 6 - 10 =
        // 2 bytes left.
        EXPECT_EQ(root.Remaining(), 18 - 6 - row.childSize);
    }
}

TEST(ChunkCursor, ReadsAreAllOrNothing) {
    const auto bytes = parentWithChild(10);
    T3DModel model(0);
    TChunk root(&model, bytes);
    root.ReadHeader();
    TChunk child = root.Child();
    child.ReadHeader();
    std::uint8_t five[5] = {};
    // A failed read consumes nothing, so BytesRead stays at the header's 6.
    EXPECT_FALSE(child.ReadBytes(five, 5)); // 4 left
    EXPECT_EQ(child.BytesRead, 6);
    std::uint16_t low = 0;
    ASSERT_TRUE(child.ReadU16(low));
    // The payload was written little-endian as DD CC BB AA, so the first two bytes give 0xCCDD and
    // the two left are too few for a U32.
    EXPECT_EQ(low, 0xCCDD);
    std::uint32_t wide = 0;
    EXPECT_FALSE(child.ReadU32(wide));
    EXPECT_EQ(child.ReadRest(), (std::vector<std::uint8_t>{0xBB, 0xAA}));
    EXPECT_FALSE(child.HasMore());
    child.AddBytesRead(100); // never past the end
    EXPECT_EQ(child.BytesRead, 10);
}

TEST(ChunkCursor, CutHeaderConsumesWhatIsLeft) {
    const std::vector<std::uint8_t> bytes = {0x4D, 0x4D, 0x10};
    T3DModel model(0);
    TChunk root(&model, bytes);
    // With only 3 of the 6 header bytes present, the cursor consumes all 3 and marks the header
    // unsound.
    EXPECT_EQ(root.ReadHeader(), 3);
    EXPECT_FALSE(root.HeaderIsSound());
    EXPECT_FALSE(root.HasMore());
}

TEST(ChunkCursor, NameStopsAtZeroOrTheEndAndKeeps255Bytes) {
    TChunkWriter w;
    w.Begin(0x4000);
    w.Raw(std::string(300, 'x'));
    w.U8(0);
    w.Raw(std::string_view("tail"));
    w.End();
    const auto bytes = w.Take();
    T3DModel model(0);
    TChunk chunk(&model, bytes);
    chunk.ReadHeader();
    EXPECT_EQ(chunk.ReadName(), std::string(255, 'x'));
    // All 300 characters and the terminator are consumed even though only 255 are kept.
    EXPECT_EQ(chunk.BytesRead, 6 + 301);
    EXPECT_EQ(chunk.ReadName(), "tail"); // no zero: ends with the chunk
    EXPECT_FALSE(chunk.HasMore());
}
