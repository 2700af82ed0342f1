// GoogleTest with the Qt application object the tests need. Listing the tests needs no display.
#include <QCoreApplication>
#include <QStandardPaths>
#ifdef DIVARE_TEST_GUI
#include <QApplication>
#endif
#include <gtest/gtest.h>
#include <memory>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
#ifdef DIVARE_TEST_GUI
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    // What the viewer remembers per site goes to a test folder, never the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
