/*
 * Checks that the writer fills in each chunk's little-endian length on closing, counting the
 * 6-byte header, the payload and any nested chunks.
 */
#include <gtest/gtest.h>

#include "ChunkWriter.h"

TEST(ChunkWriter, NestedLengthsCountHeaderPayloadAndChildren) {
    TChunkWriter w;
    w.Begin(0x4D4D);
    w.Begin(0x0002);
    w.U32(3);
    w.End();
    w.End();
    const auto& b = w.Bytes();
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(b[0], 0x4D);
    EXPECT_EQ(b[1], 0x4D);
    EXPECT_EQ(b[2], 16); // outer length
    EXPECT_EQ(b[6], 0x02);
    EXPECT_EQ(b[8], 10); // inner length
    EXPECT_EQ(b[12], 3);
    EXPECT_EQ(w.OpenChunks(), 0);
}
