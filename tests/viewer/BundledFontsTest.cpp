// The fonts the Windows build carries beside the program, loaded as the program loads them.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BundledFonts.h"

namespace {

// The test copies its real fonts from this system folder, so the machine that runs it needs the
// DejaVu fonts installed there.
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

// The folder holds two real fonts, a .ttf file that holds only text, and a license text file. The
// whole list is compared, so only the two families may come back, Sans before Serif.
TEST(BundledFonts, LoadsEveryFontOfTheFolderAndPassesOverTheRest) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::copy(kDejaVu + QStringLiteral("DejaVuSans.ttf"),
                            folder.filePath(QStringLiteral("DejaVuSans.ttf"))));
    ASSERT_TRUE(QFile::copy(kDejaVu + QStringLiteral("DejaVuSerif.ttf"),
                            folder.filePath(QStringLiteral("DejaVuSerif.ttf"))));
    QFile notAFont(folder.filePath(QStringLiteral("quebrada.ttf")));
    ASSERT_TRUE(notAFont.open(QIODevice::WriteOnly));
    notAFont.write("não é uma fonte");
    notAFont.close();
    QFile readme(folder.filePath(QStringLiteral("LICENSE-DejaVu.txt")));
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.close();

    const QStringList families = LoadBundledFonts(folder.path());
    EXPECT_EQ(families, QStringList({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}));
}

// A folder that is not there gives an empty list, not a failure.
TEST(BundledFonts, AMissingFolderLoadsNothing) {
    EXPECT_TRUE(LoadBundledFonts(QStringLiteral("/nenhuma/pasta/fonts")).isEmpty());
}

} // namespace
