// The render panel in a real window under Xvfb: its context, frames through update(), the caption,
// and that the picture on screen and in grabPicture is opaque.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <GL/gl.h>

#include "Frame.h"
#include "LoadRecorders.h"
#include "RenderPanel.h"
#include "UglContext.h"

namespace {

// A window like the main one: the panel at (0, 100), the context made from the show handler.
class Window : public QWidget {
  public:
    // The red background fills the 100-pixel band above the panel and the 50 below it (the panel
    // covers rows 100 to 549 of 600), so a screen grab can tell the window from the panel.
    Window() {
        resize(800, 600);
        QPalette red = palette();
        red.setColor(QPalette::Window, Qt::red); // would show through a see-through panel
        setPalette(red);
        setAutoFillBackground(true);
        Panel1 = new TRenderPanel(this);
        Panel1->setGeometry(0, 100, 800, 450);
    }
    // The context is created and checked through free functions that take no panel, so each Window
    // releases it when destroyed, before the next test makes its own.
    ~Window() override { ReleaseRenderContext(); }

    TRenderPanel* Panel1;
    // Collects whatever CreateRenderContext reports; the tests expect it to stay empty when
    // creation succeeds.
    TRecordingMessages messages;
    bool created = false;
    int showCount = 0;

  protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // Only the first show event creates the context; without the counter a later show would
        // ask for a second one.
        if (showCount++ == 0) created = CreateRenderContext(*Panel1, messages);
    }
};

// Polls up to 200 times with 10 ms waits that keep the event loop running, about two seconds in
// all, then checks once more so that a condition met during the last wait still counts.
bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 200 && !condition(); ++i)
        QTest::qWait(10);
    return condition();
}

// Coordinates are in window pixels, so a panel point (x, y) is read at (x, y + 100); the panel
// centre (400, 225), for example, is read at (400, 325).
QColor screenPixel(QWidget& window, QPoint atInWindow) {
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    return shot.pixelColor(atInWindow);
}

TEST(RenderPanel, ContextIsMadeFromTheWindowShowHandler) {
    Window window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.created);
    EXPECT_TRUE(window.messages.Shown.empty());
    EXPECT_TRUE(window.Panel1->HasContext());
    EXPECT_TRUE(HasRenderContext());
    const QSurfaceFormat format = window.Panel1->format();
    // At least 16 bits of depth, no stencil and double buffering are the format the panel is
    // expected to ask for.
    EXPECT_GE(format.depthBufferSize(), 16);
    EXPECT_EQ(format.stencilBufferSize(), 0);
    EXPECT_EQ(format.swapBehavior(), QSurfaceFormat::DoubleBuffer);
}

TEST(RenderPanel, ContextCanBeAskedForBeforeTheWindowIsShown) {
    Window window;
    TRecordingMessages messages;
    EXPECT_TRUE(CreateRenderContext(*window.Panel1, messages));
    EXPECT_TRUE(HasRenderContext());
    // Filled with ones so that a read which fails leaves values the zero checks catch.
    GLfloat clear[4] = {1, 1, 1, 1};
    MakeCurrent();
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    // Red and alpha of the clear colour are still 0, the GL default, so creating the context has
    // not set a clear colour.
    EXPECT_EQ(clear[0], 0.0f);
    EXPECT_EQ(clear[3], 0.0f);
}

TEST(RenderPanel, CaptionShowsUntilTheFirstFrame) {
    Window window;
    const QString caption =
        QString::fromUtf8("O carregamento pode demorar de alguns segundos a até poucos minutos. Aguarde...");
    window.Panel1->SetCaption(caption);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* label = window.Panel1->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(window.Panel1->Caption(), caption);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->geometry(), window.Panel1->rect());
    // Yellow text on the black panel, on the screen.
    QTest::qWait(50);
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    int yellow = 0;
    // Counts only the panel's rows, 100 to 549, so the red window band cannot add to the count.
    for (int y = 100; y < 550; ++y)
        for (int x = 0; x < 800; ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Strong red and green with little blue counts as yellow; the red band fails the green
            // test.
            if (c.red() > 200 && c.green() > 200 && c.blue() < 60) ++yellow;
        }
    EXPECT_GT(yellow, 50);
    // Point (5, 105) lies 5 pixels inside the panel's top-left corner and is expected to show the
    // panel's black rather than the caption.
    EXPECT_EQ(shot.pixelColor(5, 105), QColor(Qt::black));

    TViewCamera camera;
    camera.EyeZ = 10;
    camera.TargetDiffZ = 1;
    // update() runs this handler; the label is expected to hide once the panel has shown a frame.
    window.Panel1->SetFrameHandler([&] {
        MakeCurrent();
        RenderFrame(camera, nullptr);
    });
    window.Panel1->update();
    ASSERT_TRUE(waitFor([&] { return window.Panel1->HasShownFrame(); }));
    EXPECT_FALSE(label->isVisible());
}

TEST(RenderPanel, FramesComeThroughUpdateAndAreOpaqueOnScreenAndInPictures) {
    Window window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.created);
    int frames = 0;
    TViewCamera camera;
    camera.EyeZ = 10;
    camera.TargetDiffZ = 1;
    window.Panel1->SetFrameHandler([&] {
        ++frames;
        MakeCurrent();
        RenderFrame(camera, nullptr);
    });
    // The background switch: clear colour with alpha 0, as the menu sets it.
    MakeCurrent();
    // Alpha 0 is the case under test: if it reached the window, the red background behind the
    // panel would show through.
    glClearColor(0.2f, 0.4f, 0.6f, 0.0f);
    window.Panel1->update();
    ASSERT_TRUE(waitFor([&] { return frames > 0; }));
    QTest::qWait(50);

    const QImage picture = window.Panel1->GrabPicture();
    ASSERT_FALSE(picture.isNull());
    // The picture is in device pixels, so at a ratio of 2 it is 1600 x 900.
    EXPECT_EQ(picture.size(), QSize(800, 450) * window.Panel1->devicePixelRatio());
    const QColor inPicture = picture.pixelColor(400, 225);
    EXPECT_EQ(inPicture.alpha(), 255);
    // 0.2, 0.4 and 0.6 of 255 give 51, 102 and 153; the tolerance of 2 allows for rounding.
    EXPECT_NEAR(inPicture.red(), 51, 2);
    EXPECT_NEAR(inPicture.green(), 102, 2);
    EXPECT_NEAR(inPicture.blue(), 153, 2);
    // RGB32 carries no alpha, so the picture is opaque whatever alpha the clear colour had.
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);

    // On screen: the clear colour, not the red window behind the panel.
    const QColor onScreen = screenPixel(window, QPoint(400, 325));
    EXPECT_NEAR(onScreen.red(), 51, 2);
    EXPECT_NEAR(onScreen.green(), 102, 2);
    EXPECT_NEAR(onScreen.blue(), 153, 2);
    EXPECT_EQ(screenPixel(window, QPoint(400, 50)), QColor(Qt::red)); // the band above the panel
}

TEST(RenderPanel, DestroyedPanelTakesTheContextWithIt) {
    Window window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(HasRenderContext());
    delete window.Panel1; // without ReleaseRenderContext first
    window.Panel1 = nullptr;
    EXPECT_FALSE(HasRenderContext());
    // Both calls must return without crashing once the panel is gone; the test has nothing else to
    // check after them.
    MakeCurrent(); // no surface left to reach
    SwapRenderBuffers();
}

TEST(RenderPanel, ResizeHandlerGetsThePanelSize) {
    Window window;
    QSize seen;
    window.Panel1->SetResizeHandler([&](int w, int h) { seen = QSize(w, h); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Panel1->resize(640, 300);
    // When the wait times out, the streamed size shows what the handler last saw.
    ASSERT_TRUE(waitFor([&] { return seen == QSize(640, 300); })) << seen.width() << "x" << seen.height();
}

} // namespace

int main(int argc, char** argv) {
    // The QApplication must exist before any widget is made, and it is created before Google Test
    // parses its own flags from argc and argv.
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
