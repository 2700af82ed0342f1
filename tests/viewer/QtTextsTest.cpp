#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "QtTexts.h"

// The buttons Qt's dialogs show come from the "QPlatformTheme" texts.
TEST(QtTexts, QtDialogButtonsSpeakPortuguese) {
    ASSERT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    {
        QTranslator translator;
        ASSERT_TRUE(InstallQtTexts(translator));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Salvar"));
    }
    // The translator removes itself when destroyed.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
