// divare-demo.exe's work, without starting anything: the demo site is written once, beside a
// schedule the planner has edited, and never over a scene already there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DemoLauncher.h"
#include "SceneFiles.h"

namespace {

QString fileIn(const QString& folder, const std::string& keptPath) {
    return QDir(folder).filePath(QString::fromStdString(NativePath(keptPath)));
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(DemoLauncher, SiteLivesInTheApplicationData) {
    EXPECT_EQ(DemoSiteFolder(QStringLiteral("C:/Users/ana/AppData/Roaming")),
              QStringLiteral("C:/Users/ana/AppData/Roaming/Divare/demo-site"));
}

TEST(DemoLauncher, WritesTheSiteOnceAndKeepsAnEditedSchedule) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString site = DemoSiteFolder(data.path() + QStringLiteral("/Usuários/ção"));

    // First start: scene, maps and the demo's schedule, in a folder that did not exist.
    ASSERT_EQ(PrepareDemoSite(site), std::nullopt);
    const QString scene = fileIn(site, ScenePath()), schedule = fileIn(site, SchedulePath());
    ASSERT_TRUE(QFileInfo(scene).isFile());
    const QByteArray demoSchedule = contentOf(schedule);
    ASSERT_FALSE(demoSchedule.isEmpty());

    // The scene is there: nothing is written, not even a schedule the planner removed.
    QFile::remove(schedule);
    ASSERT_EQ(PrepareDemoSite(site), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(schedule));

    // The scene went missing beside an edited schedule: the scene comes back, the schedule stays.
    const QByteArray edited = "1XTopografia Q1;02/02/2015;30/04/2015;;;0;0,00;1,00\r\n";
    writeFile(schedule, edited);
    ASSERT_TRUE(QFile::remove(scene));
    ASSERT_EQ(PrepareDemoSite(site), std::nullopt);
    EXPECT_TRUE(QFileInfo(scene).isFile());
    EXPECT_EQ(contentOf(schedule), edited);
}

TEST(DemoLauncher, SaysWhyWhenTheFolderCannotBeMade) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString plainFile = data.filePath(QStringLiteral("arquivo"));
    writeFile(plainFile, "x");
    const auto problem = PrepareDemoSite(plainFile + QStringLiteral("/demo-site"));
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->startsWith(QStringLiteral("Não foi possível escrever a obra de demonstração em ")));
    EXPECT_TRUE(problem->contains(QDir::toNativeSeparators(plainFile))) << problem->toStdString();
}

} // namespace
