#include "SafeSave.h"

#include <QByteArray>
#include <QSaveFile>

bool SaveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!write(file)) return false; // the temporary file goes with the QSaveFile
    // Trap: what is still buffered is written by commit(), which then renames even when that
    // write failed (a full medium); flushing first lets the failure cancel the save.
    if (!file.flush()) return false;
    return file.commit();
}

bool SaveBytesWhole(const QString& path, const QByteArray& bytes) {
    return SaveFileWhole(path, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}
