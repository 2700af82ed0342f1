#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

QString LockFileName(const QString& title) {
    QString name;
    for (QChar c : title) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        name += plain ? c : QLatin1Char('_');
    }
    return name + QStringLiteral(".lock");
}

QString DefaultLockDirectory() {
    QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty()) directory = QDir::tempPath();
    return directory;
}

TSingleInstanceLock::TSingleInstanceLock(const QString& directory, const QString& title)
    : lock_(QDir(directory).filePath(LockFileName(title))) {
    // Only a dead owner makes the lock stale; a long-running instance keeps it.
    lock_.setStaleLockTime(0);
}

TInstanceLock TSingleInstanceLock::Acquire() {
    if (lock_.tryLock(0)) return TInstanceLock::Acquired;
    return lock_.error() == QLockFile::LockFailedError ? TInstanceLock::HeldByAnother
                                                       : TInstanceLock::Unavailable;
}
