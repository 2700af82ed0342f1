// The program's icon as the build draws it for the desktop menus, without a display.
#include <QColor>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

#include "DivareIcon.h"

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

} // namespace
