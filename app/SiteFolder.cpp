#include "SiteFolder.h"

#include <QDir>
#include <QFileInfo>

#include "SceneFileCheck.h"

std::optional<QString> EnterSiteFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir() && QDir::setCurrent(folder)) return std::nullopt;
    const QString scene =
        QDir(info.absoluteFilePath()).filePath(NativeFilePath(QString::fromStdString(ScenePath())));
    // A folder that is not there (or cannot be entered) holds no scene: the check says so.
    if (auto problem = SceneFileProblem(scene)) return problem;
    return QStringLiteral("KALDRO INFORMA:\r\rNão foi possível entrar na pasta da obra:\r%1")
        .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
}
