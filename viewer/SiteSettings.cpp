#include "SiteSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "TextFormats.h"

namespace {

// QSettings keys treat '/' and '\' as groups: the folder goes in as a value-safe hex key.
QString siteKey(const QString& siteFolder) {
    const QFileInfo folder(siteFolder);
    const QString path =
        folder.canonicalFilePath().isEmpty() ? folder.absoluteFilePath() : folder.canonicalFilePath();
    return QStringLiteral("sites/") + QString::fromLatin1(path.toUtf8().toHex()) +
           QStringLiteral("/StatusDate");
}

} // namespace

QString SiteSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/divare/sites.ini");
}

TDateTime RememberedStatusDate(const QString& siteFolder) {
    const QSettings settings(SiteSettingsPath(), QSettings::IniFormat);
    const QString text = settings.value(siteKey(siteFolder)).toString();
    // Written by this program as dd/mm/yyyy; anything else is no choice.
    return text.isEmpty() ? 0 : ParseDate(text.toStdString(), CurrentYear());
}

void RememberStatusDate(const QString& siteFolder, TDateTime statusDate) {
    QSettings settings(SiteSettingsPath(), QSettings::IniFormat);
    if (statusDate == 0)
        settings.remove(siteKey(siteFolder));
    else
        settings.setValue(siteKey(siteFolder), QString::fromStdString(FormatDate(statusDate)));
    settings.sync();
}
