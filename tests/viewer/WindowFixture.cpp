/*
 * Runs the real main window in a test against either a fixture folder or the demo site. SetUp
 * makes the folder, and a test then calls open, or openAndLoad to also wait for the scene. The
 * helpers give paths inside that folder and click points on the object list. TearDown destroys the
 * window before the folder it uses.
 */
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <utility>

namespace {

// The demo site has some 150 objects to read; the fixture sites a handful.
constexpr int kFixtureLoadMs = 30000;
// The demo site gets eight times the fixture's time to reach Ready.
constexpr int kDemoLoadMs = 240000;

} // namespace

// An unreadable file and an empty one both give an empty array, so a test cannot tell them apart.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TWindowFixture::TWindowFixture(std::vector<std::string> names, std::string schedule)
    : names_(std::move(names)), schedule_(std::move(schedule)) {}

TWindowFixture::TWindowFixture(TDemoSite) : demo_(true) {}

void TWindowFixture::SetUp() {
    // A GTEST_SKIP or failed ASSERT here ends SetUp, and gtest then does not run the test body.
    if (demo_) {
#ifndef DIVARE_MAKE_DEMO_SITE
        GTEST_SKIP() << "make-demo-site is not part of this build";
#else
        demoSite = std::make_unique<TDemoSiteFolder>();
        ASSERT_TRUE(demoSite->IsReady()) << demoSite->Error();
#endif
    } else {
        workFolder = std::make_unique<TFixtureFolder>(names_, schedule_);
        ASSERT_TRUE(workFolder->IsReady());
    }
}

void TWindowFixture::TearDown() {
    // The window may still read or write its folder while it closes.
    window.reset();
    // Only one of the two folders is ever set, and resetting the empty pointer does nothing.
    workFolder.reset();
    demoSite.reset();
}

void TWindowFixture::open() {
    window = std::make_unique<TFGrafico3DD>();
    window->show();
    // onShown runs before the wait for exposure, so a fixture sees the window just as show() left
    // it, and a fatal failure in the hook ends open.
    ASSERT_NO_FATAL_FAILURE(onShown());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void TWindowFixture::openAndLoad() {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Ready; }, demo_ ? kDemoLoadMs : kFixtureLoadMs));
    ASSERT_NO_FATAL_FAILURE(onLoaded());
}

void TWindowFixture::key(int code) {
    QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(code));
}

QString TWindowFixture::path(const QString& name) const {
    // Needs SetUp to have made one of the two folders; the demo site wins when it exists.
    return QDir(demoSite ? demoSite->Path() : workFolder->Path()).filePath(name);
}

QPoint TWindowFixture::checkBoxPoint(int listRow) const {
    const QRect rect = window->CheckListBox1->visualItemRect(window->CheckListBox1->item(listRow));
    // The box sits 8 pixels in from the row's left edge and the text about 50 pixels in; both use
    // the row's vertical centre.
    return {rect.left() + 8, rect.center().y()};
}

QPoint TWindowFixture::textPoint(int listRow) const {
    const QRect rect = window->CheckListBox1->visualItemRect(window->CheckListBox1->item(listRow));
    return {rect.left() + 50, rect.center().y()};
}
