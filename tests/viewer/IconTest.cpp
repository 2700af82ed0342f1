// The program's icon as the build draws it for the desktop menus, without a display.
#include <QColor>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <gtest/gtest.h>

#include "DivareIcon.h"
#include "WindowsIconFile.h"

namespace {

class IconSizes : public ::testing::TestWithParam<int> {};

TEST_P(IconSizes, FillsItsRoundedFrameAndLeavesTheCornersClear) {
    const int size = GetParam();
    const QImage icon = DivareIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 255) ++opaque;
            colours.insert(pixel);
        }
    // Most of it is picture: only the rounded corners and the frame's outer edge are clear.
    EXPECT_GT(opaque, size * size * 7 / 10);
    // Sky, hills, water, concrete and crane, not one flat colour.
    EXPECT_GE(colours.size(), 6);
    // The crane's yellow shows at every size.
    const bool yellow = std::any_of(colours.begin(), colours.end(), [](QRgb c) {
        return qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 90 && qAlpha(c) == 255;
    });
    EXPECT_TRUE(yellow);
}

INSTANTIATE_TEST_SUITE_P(Hicolor, IconSizes, ::testing::Values(16, 24, 48, 256));

quint16 u16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Read back as Windows reads the file: the directory, each entry's bytes inside the file, the 256
// picture as PNG and the small ones as bottom-up BGRA bitmaps whose mask marks the clear corners.
TEST(WindowsIcon, HoldsEverySizeWhereItsDirectorySaysAsWindowsReadsIt) {
    const std::vector<int> sizes = {16, 32, 48, 256};
    const QByteArray file = WindowsIconFile(sizes);
    ASSERT_GE(file.size(), 6 + 16 * 4);
    EXPECT_EQ(u16(file, 0), 0);
    EXPECT_EQ(u16(file, 2), 1);
    ASSERT_EQ(u16(file, 4), sizes.size());
    qsizetype expectedOffset = 6 + 16 * 4;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int size = sizes[i];
        SCOPED_TRACE(size);
        const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
        EXPECT_EQ(static_cast<unsigned char>(file[entry]), size % 256);
        EXPECT_EQ(static_cast<unsigned char>(file[entry + 1]), size % 256);
        EXPECT_EQ(u16(file, entry + 6), 32);
        const quint32 length = u32(file, entry + 8), offset = u32(file, entry + 12);
        EXPECT_EQ(offset, expectedOffset); // packed one after the other, nothing overlapping
        ASSERT_LE(qsizetype(offset) + length, file.size());
        expectedOffset += length;
        const QByteArray image = file.mid(offset, length);
        const QImage drawn = DivareIcon(size);
        if (size == 256) {
            ASSERT_TRUE(image.startsWith("\x89PNG"));
            EXPECT_EQ(QImage::fromData(image, "PNG").convertToFormat(QImage::Format_ARGB32),
                      drawn.convertToFormat(QImage::Format_ARGB32));
            continue;
        }
        ASSERT_EQ(u32(image, 0), 40u);
        EXPECT_EQ(u32(image, 4), quint32(size));
        EXPECT_EQ(u32(image, 8), quint32(2 * size));
        EXPECT_EQ(u16(image, 14), 32);
        const qsizetype maskRow = (size + 31) / 32 * 4;
        ASSERT_EQ(image.size(), 40 + size * size * 4 + maskRow * size);
        // The picture's middle, on the row Windows keeps bottom-up.
        const int x = size / 2, y = size / 3;
        const qsizetype pixel = 40 + (qsizetype(size - 1 - y) * size + x) * 4;
        const QRgb want = drawn.pixel(x, y);
        EXPECT_EQ(static_cast<unsigned char>(image[pixel]), qBlue(want));
        EXPECT_EQ(static_cast<unsigned char>(image[pixel + 1]), qGreen(want));
        EXPECT_EQ(static_cast<unsigned char>(image[pixel + 2]), qRed(want));
        EXPECT_EQ(static_cast<unsigned char>(image[pixel + 3]), qAlpha(want));
        // The top-left corner is clear: its mask bit, in the last mask row, is set; the middle's is not.
        const qsizetype maskStart = 40 + qsizetype(size) * size * 4;
        EXPECT_TRUE(image[maskStart + (size - 1) * maskRow] & 0x80);
        EXPECT_FALSE(image[maskStart + qsizetype(size - 1 - y) * maskRow + x / 8] & (0x80 >> (x % 8)));
    }
    EXPECT_EQ(expectedOffset, file.size());
}

TEST(WindowsIcon, RefusesSizesAnIconCannotHold) {
    EXPECT_TRUE(WindowsIconFile({}).isEmpty());
    EXPECT_TRUE(WindowsIconFile({16, 512}).isEmpty());
    EXPECT_TRUE(WindowsIconFile({0}).isEmpty());
}

} // namespace
