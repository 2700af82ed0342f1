/*
 * Loads Qt's own Brazilian Portuguese translation from Qt's translations path and installs it for
 * the application, reporting whether both steps succeeded.
 */
#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

bool InstallQtTexts(QTranslator& translator) {
    if (!translator.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
