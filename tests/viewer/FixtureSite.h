// A small working folder for the window tests: a scene with the given object names, padded with a
// chunk the reader skips up to the one size the window accepts, and optionally a schedule file.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

// The scene bytes: one quad per name, then an unknown chunk inside the main chunk filling the
// file up to totalSize bytes.
std::vector<std::uint8_t> FixtureScene(const std::vector<std::string>& names, std::size_t totalSize);

// Writes dir/0_ModMaps/DuZUVO.TGA and makes dir/0_Resources; writes the schedule file too when
// schedule is not empty (Windows-1252 text as it stands on disk).
void WriteFixtureSite(const QString& dir, const std::vector<std::string>& names,
                      const std::string& schedule = {});

// The working folder of one window test: a temporary folder holding the fixture site, made the
// current folder for the object's life.
class TFixtureFolder {
  public:
    TFixtureFolder(const std::vector<std::string>& names, const std::string& schedule);
    ~TFixtureFolder();
    TFixtureFolder(const TFixtureFolder&) = delete;
    TFixtureFolder& operator=(const TFixtureFolder&) = delete;

    bool IsReady() const { return ready_; } // written and made current
    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }

  private:
    QTemporaryDir dir_;
    QString previous_;
    bool ready_ = false;
};

// The demo site written by make-demo-site into a temporary folder, made the current folder for the
// object's life. Not ready, with the tool's message, when the tool fails or is not in this build.
class TDemoSiteFolder {
  public:
    TDemoSiteFolder();
    ~TDemoSiteFolder();
    TDemoSiteFolder(const TDemoSiteFolder&) = delete;
    TDemoSiteFolder& operator=(const TDemoSiteFolder&) = delete;

    bool IsReady() const { return ready_; }
    const std::string& Error() const { return error_; }
    QString Path() const { return QDir(dir_.path()).filePath(QStringLiteral("site")); }

  private:
    QTemporaryDir dir_;
    QString previous_;
    std::string error_;
    bool ready_ = false;
};
