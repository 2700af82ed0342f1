// Files the planner saves (the report, the picture) are written whole or not at all: the bytes go
// to a temporary file beside the target, which replaces the target only when every byte is
// written. A failed or cancelled save leaves the old file, or none.
#pragma once

#include <QString>
#include <functional>

class QByteArray;
class QIODevice;

// Runs write on the new file's device; false from write, or any write or rename error, cancels the
// save. True when the target now holds what write wrote.
bool SaveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write);
bool SaveBytesWhole(const QString& path, const QByteArray& bytes);
