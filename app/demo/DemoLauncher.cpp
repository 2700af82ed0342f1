/*
 * Makes the demo site ready. Nothing happens when its scene file exists. Otherwise the folder is
 * created and the demo site writer is asked for scene, maps and schedule, then retried without the
 * schedule when that fails. Any failure comes back as one message for the user.
 */
#include "DemoLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <filesystem>
#include <string>

#include "DemoSite.h"
#include "SceneFiles.h"

namespace {

std::filesystem::path fileSystemPath(const QString& folder) {
    // The UTF-8 bytes are passed as char8_t, so a non-ASCII folder name reaches std::filesystem
    // unchanged.
    const QByteArray utf8 = QDir::toNativeSeparators(folder).toUtf8();
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()),
                                               static_cast<std::size_t>(utf8.size())));
}

// The site writer's own message, or its exception's: either way the reason, in its words.
std::optional<std::string> write(const QString& folder, bool withSchedule) {
    demosite::TDemoSiteOptions options;
    options.writeSchedule = withSchedule;
    try {
        const demosite::TDemoSiteResult result = demosite::WriteDemoSite(fileSystemPath(folder), options);
        if (result.ok) return std::nullopt;
        return result.message;
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

} // namespace

QString DemoSiteFolder(const QString& applicationData) {
    return QDir(applicationData).filePath(QStringLiteral("Divare/demo-site"));
}

std::optional<QString> PrepareDemoSite(const QString& folder) {
    // An existing scene means the site is ready, and nothing is rewritten.
    if (QFileInfo(QDir(folder).filePath(QString::fromStdString(NativePath(ScenePath())))).isFile())
        return std::nullopt;
    std::optional<std::string> problem;
    if (!QDir().mkpath(folder)) {
        problem = "a pasta não pôde ser criada";
    } else if ((problem = write(folder, true))) {
        // A schedule of the planner's own stays; only the scene and the maps are written.
        problem = write(folder, false);
    }
    // When the first attempt failed, problem now holds the second attempt's reason, or nothing if
    // the retry worked.
    if (!problem) return std::nullopt;
    return QStringLiteral("Não foi possível escrever a obra de demonstração em %1:\n%2")
        .arg(QDir::toNativeSeparators(folder), QString::fromStdString(*problem));
}
