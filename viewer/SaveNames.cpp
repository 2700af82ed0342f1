#include "SaveNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

QString FilterSuffix(const QString& filter) {
    // The patterns stand between the last parentheses; a bare list of patterns is taken whole.
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    const QString patterns = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    const QString first = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    if (!first.startsWith(QLatin1String("*."))) return {};
    const QString suffix = first.mid(2);
    for (const QChar wildcard : {QLatin1Char('*'), QLatin1Char('?'), QLatin1Char('[')})
        if (suffix.contains(wildcard)) return {};
    return suffix;
}

QString TypedSavePath(const QString& folder, const QString& typed, const QString& chosenFilter,
                      const QString& defaultSuffix) {
    QString name = typed;
    if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
        name.replace(0, 1, QDir::homePath());
    QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(name));
    const QFileInfo info(path);
    if (info.isDir() || info.fileName().contains(QLatin1Char('.'))) return path;
    const QString chosen = FilterSuffix(chosenFilter);
    const QString suffix = chosen.isEmpty() ? defaultSuffix : chosen;
    return suffix.isEmpty() ? path : path + QLatin1Char('.') + suffix;
}

QString SaveNameProblem(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return {};
    // The limit is on bytes: "ç" and "ã" take two each in the system's UTF-8 names.
    if (QFile::encodeName(info.fileName()).size() > kMaxFileNameBytes)
        return QStringLiteral("O nome do arquivo é longo demais (mais de %1 caracteres).")
            .arg(kMaxFileNameBytes);
    const QFileInfo folder(info.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.exists()) return QStringLiteral("A pasta \"%1\" não existe.").arg(folderName);
    if (!folder.isDir()) return QStringLiteral("\"%1\" é um arquivo, não uma pasta.").arg(folderName);
    return {};
}
