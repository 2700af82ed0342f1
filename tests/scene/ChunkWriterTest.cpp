#include <gtest/gtest.h>

#include "ChunkWriter.h"

TEST(ChunkWriter, NestedLengthsCountHeaderPayloadAndChildren) {
    ChunkWriter w;
    w.begin(0x4D4D);
    w.begin(0x0002);
    w.u32(3);
    w.end();
    w.end();
    const auto& b = w.bytes();
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(b[0], 0x4D);
    EXPECT_EQ(b[1], 0x4D);
    EXPECT_EQ(b[2], 16); // outer length
    EXPECT_EQ(b[6], 0x02);
    EXPECT_EQ(b[8], 10); // inner length
    EXPECT_EQ(b[12], 3);
    EXPECT_EQ(w.openChunks(), 0);
}
