/*
 * Registers each .ttf file of folder with Qt's font database, in name order, and returns the
 * distinct families they add.
 */
#include "BundledFonts.h"

#include <QDir>
#include <QFontDatabase>

QStringList LoadBundledFonts(const QString& folder) {
    QStringList families;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(name));
        // A file Qt cannot load as a font gives a negative id and adds no family.
        if (id < 0) continue;
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family)) families.append(family);
    }
    return families;
}
