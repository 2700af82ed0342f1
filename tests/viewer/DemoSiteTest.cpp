// The whole demo site, loaded by the real window: the gauge's end value, the texts and a view
// that shows the scene, not only the clear colour.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "RecordingDialogs.h"
#include "ReducedMeshes.h"
#include "T3DModel.h"
#include "UGrafico3DD.h"
#include "WindowFixture.h"
#include "navigation/MotionFrames.h"

namespace {

class DemoSiteWindow : public TWindowFixture {
  protected:
    DemoSiteWindow() : TWindowFixture(TDemoSite{}) {}
};

TEST_F(DemoSiteWindow, LoadsWithTheFullGaugeAndShowsTheScene) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());

    const int objects = window->Model->ObjectCount();
    EXPECT_EQ(objects, 153);
    EXPECT_EQ(window->Gauge1->value(), 1 + 2 * objects);
    EXPECT_EQ(window->Gauge1->maximum(), 308);
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Cronograma: Posição da Obra em 01/01/2015"));
    EXPECT_EQ(window->Label2->text(), QStringLiteral("PROJETO BÁSICO "));
    EXPECT_EQ(window->LStatusText->text(), QStringLiteral("Volumes"));
    for (const RecordedBox& box : recorder.boxes)
        ADD_FAILURE() << "unexpected box: " << box.text.toStdString();

    // The navigator covers the panel's left 200 pixels; look at the rest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Panel1->HasShownFrame(); }, 10000));
    const QImage picture = window->Panel1->GrabPicture();
    ASSERT_FALSE(picture.isNull());
    int scenePixels = 0, total = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = picture.width() * 200 / 800; x < picture.width(); x += 2) {
            ++total;
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0) ++scenePixels;
        }
    }
    EXPECT_GT(scenePixels, total / 10)
        << scenePixels << " of " << total << " sampled pixels differ from the clear colour";
}

// The share of pixels that differ between two pictures of the same size.
double differingShare(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++differing;
    return static_cast<double>(differing) / (a.width() * a.height());
}

TEST_F(DemoSiteWindow, MovingFramesAreReducedAndTheStillFrameAfterIsTodays) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    TMotionFrames& motion = window->Motion();
    ASSERT_TRUE(QTest::qWaitFor([&] { return motion.Reduced().Ready(); }, 60000));
    const TReductionFigures figures = motion.Reduced().Figures();
    EXPECT_GT(figures.ObjectsReduced, 0u);
    EXPECT_LT(figures.TrianglesAfter * 4, figures.TrianglesBefore) << "a quarter at most while moving";
    EXPECT_LE(figures.BytesAdded * 4, figures.ModelBytes) << "a quarter of the model's memory at most";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !motion.Moving(); }, 2000));
    const QImage still = window->Panel1->GrabPicture();

    // A step and back: the view stands where it stood, drawn reduced while it counts as moving.
    key(Qt::Key_A);
    key(Qt::Key_D);
    ASSERT_TRUE(motion.Moving());
    const QImage moving = window->Panel1->GrabPicture();
    EXPECT_GT(differingShare(moving, still), 0.01) << "the reduced meshes show while moving";

    // Once nothing moves, the window draws one still frame by itself: today's picture exactly.
    const int framesBefore = window->FramesDrawn();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !motion.Moving() && window->FramesDrawn() > framesBefore; }, 3000));
    EXPECT_EQ(differingShare(window->Panel1->grabFramebuffer(), still), 0.0);

    // A picture taken while moving is the still frame (its caption lines aside, at the bottom).
    key(Qt::Key_A);
    key(Qt::Key_D);
    ASSERT_TRUE(motion.Moving());
    recorder.saveAnswer = path(QStringLiteral("movendo.png"));
    window->Pop1m->trigger();
    const QImage picture(recorder.saveAnswer);
    ASSERT_EQ(picture.size(), still.size());
    EXPECT_EQ(differingShare(picture.copy(0, 0, still.width(), still.height() - 45),
                             still.copy(0, 0, still.width(), still.height() - 45)),
              0.0);

    // With "Movimento Fluido" off, a step draws the full meshes at once.
    window->Fluido1->trigger();
    EXPECT_FALSE(motion.Enabled());
    key(Qt::Key_A);
    key(Qt::Key_D);
    EXPECT_FALSE(motion.Moving());
    EXPECT_EQ(differingShare(window->Panel1->GrabPicture(), still), 0.0);
}

} // namespace
