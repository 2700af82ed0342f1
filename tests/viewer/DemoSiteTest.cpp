// The whole demo site, loaded by the real window: the gauge's end value, the texts and a view
// that shows the scene, not only the clear colour.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "RecordingDialogs.h"
#include "T3DModel.h"
#include "UGrafico3DD.h"
#include "WindowFixture.h"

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

} // namespace
