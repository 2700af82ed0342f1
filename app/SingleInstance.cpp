#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>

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

namespace {

// The name a lock file gives its machine: the host name, or on Windows the computer's NetBIOS name
// (COMPUTERNAME, in capitals).
bool isThisMachine(const QString& host) {
    return host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0 ||
           host == qEnvironmentVariable("COMPUTERNAME");
}

} // namespace

TInstanceLock TSingleInstanceLock::Acquire() {
    if (lock_.tryLock(0)) return TInstanceLock::Acquired;
    // A lock naming this very process was left by a dead one whose id came back: Wine hands out the
    // same ids again after each start, and Windows reuses ids too. Nobody else can hold it, and
    // QLockFile, seeing its owner alive, never calls it stale.
    qint64 owner = 0;
    QString host;
    if (lock_.error() == QLockFile::LockFailedError && lock_.getLockInfo(&owner, &host, nullptr) &&
        owner == QCoreApplication::applicationPid() && isThisMachine(host) && lock_.removeStaleLockFile() &&
        lock_.tryLock(0))
        return TInstanceLock::Acquired;
    return lock_.error() == QLockFile::LockFailedError ? TInstanceLock::HeldByAnother
                                                       : TInstanceLock::Unavailable;
}
