/*
 * Builds a scene byte stream of one fixed size with one sloped quad per given name, writes it and
 * an optional schedule text into a folder layout, and wraps that in temporary folders that become
 * the current folder. TFixtureFolder writes the site itself, while TDemoSiteFolder runs an
 * external tool to make one. Both restore the previous current folder on destruction, but only if
 * the switch succeeded.
 */
#include "FixtureSite.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <stdexcept>

#include "ChunkWriter.h"
#include "SceneFileCheck.h"

std::vector<std::uint8_t> FixtureScene(const std::vector<std::string>& names, std::size_t totalSize) {
    TChunkWriter w;
    BeginScene(w);
    WriteMaterial(w, TMaterialData{"Concreto", {90, 90, 90}, {180, 180, 170}, {40, 40, 40}, 20, {}});
    // Quads are 30 wide and start 40 apart: three names give x from -200 to -170, -160 to -130 and
    // -120 to -90.
    float x = -200;
    for (const std::string& name : names) {
        TMeshData quad;
        quad.vertices = {{x, -40, 0}, {x + 30, -40, 0}, {x + 30, 40, 60}, {x, 40, 60}};
        quad.faces = {{0, 1, 2}, {0, 2, 3}};
        quad.materialName = "Concreto";
        WriteMeshObject(w, name, quad);
        x += 40;
    }
    w.End(); // editor
    // An id the reader does not know: skipped by its length.
    if (!w.PadTo(0x7F7F, totalSize)) throw std::runtime_error("fixture scene larger than the accepted size");
    w.End(); // main
    return w.Take();
}

void WriteFixtureSite(const QString& dir, const std::vector<std::string>& names,
                      const std::string& schedule) {
    QDir root(dir);
    root.mkpath(QStringLiteral("0_ModMaps"));
    root.mkpath(QStringLiteral("0_Resources"));
    const std::vector<std::uint8_t> scene = FixtureScene(names, static_cast<std::size_t>(kSceneFileSize));
    QFile sceneFile(root.filePath(QStringLiteral("0_ModMaps/DuZUVO.TGA")));
    if (!sceneFile.open(QIODevice::WriteOnly) ||
        sceneFile.write(reinterpret_cast<const char*>(scene.data()), static_cast<qint64>(scene.size())) !=
            static_cast<qint64>(scene.size()))
        throw std::runtime_error("cannot write the fixture scene");
    if (!schedule.empty()) {
        QFile scheduleFile(root.filePath(QStringLiteral("0_Resources/KaldroVodaz.csv")));
        if (!scheduleFile.open(QIODevice::WriteOnly) ||
            scheduleFile.write(schedule.data(), static_cast<qint64>(schedule.size())) !=
                static_cast<qint64>(schedule.size()))
            throw std::runtime_error("cannot write the fixture schedule");
    }
}

TFixtureFolder::TFixtureFolder(const std::vector<std::string>& names, const std::string& schedule) {
    if (!dir_.isValid()) return;
    previous_ = QDir::currentPath();
    WriteFixtureSite(dir_.path(), names, schedule);
    // ready_ turns true only after writing and a successful switch. An invalid folder or a throw
    // from the writer leaves it false, so the destructor changes nothing.
    ready_ = QDir::setCurrent(dir_.path());
}

TFixtureFolder::~TFixtureFolder() {
    if (ready_) QDir::setCurrent(previous_);
}

TDemoSiteFolder::TDemoSiteFolder() {
#ifdef DIVARE_MAKE_DEMO_SITE
    if (!dir_.isValid()) return;
    QProcess maker;
    maker.start(QStringLiteral(DIVARE_MAKE_DEMO_SITE), {Path()});
    // A timeout after 240 seconds, a crash or a nonzero exit leaves the object not ready, with the
    // tool's standard error as its message.
    if (!maker.waitForFinished(240000) || maker.exitStatus() != QProcess::NormalExit ||
        maker.exitCode() != 0) {
        error_ = maker.readAllStandardError().toStdString();
        return;
    }
    previous_ = QDir::currentPath();
    ready_ = QDir::setCurrent(Path());
#else
    error_ = "make-demo-site is not part of this build";
#endif
}

TDemoSiteFolder::~TDemoSiteFolder() {
    if (ready_) QDir::setCurrent(previous_);
}
