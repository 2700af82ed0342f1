// The real main window for the window tests: every dialog recorded for the test's life, a working
// folder of its own made current, and the window closed before the folder goes.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "FixtureSite.h"
#include "RecordingDialogs.h"
#include "UGrafico3DD.h"

// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

class TWindowFixture : public ::testing::Test {
  protected:
    // The demo site written by make-demo-site instead of a fixture site.
    struct TDemoSite {};

    // A fixture site holding these objects and, when not empty, this schedule file.
    TWindowFixture(std::vector<std::string> names, std::string schedule);
    // The demo site; skipped when make-demo-site is not part of this build.
    explicit TWindowFixture(TDemoSite);

    void SetUp() override;
    void TearDown() override;

    // Shows the window and waits until it is exposed; the scene is still to be loaded.
    void open();
    // Also waits until the loading sequence has ended.
    void openAndLoad();
    // What a fixture checks right after show(), and checks or prepares once loaded.
    virtual void onShown() {}
    virtual void onLoaded() {}

    // One click of a key on the window.
    void key(int code);
    // A file or folder in the working folder.
    QString path(const QString& name) const;
    // Points of a row of the object list (CheckListBox1): its box, its text.
    QPoint checkBoxPoint(int listRow) const;
    QPoint textPoint(int listRow) const;

    TRecordingDialogs recorder;
    std::unique_ptr<TFixtureFolder> workFolder; // the current folder while the test runs, or
    std::unique_ptr<TDemoSiteFolder> demoSite;  // the demo site's
    std::unique_ptr<TFGrafico3DD> window;

  private:
    std::vector<std::string> names_;
    std::string schedule_;
    bool demo_ = false;
};
