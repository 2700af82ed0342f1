// Time on screen through the real main window under Xvfb: a click in the view picks the object drawn
// there.
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "T3DModel.h"
#include "UGrafico3DD.h"
#include "WindowFixture.h"
#include "schedule/SchedulePlayer.h"

namespace {

const std::vector<std::string> kNames = {"1Cprimeiro", "1Ssolo", "1Rrocha", "gRio", "1Bbarragem"};
// 1Rrocha and gRio have no line; 1Ssolo starts after the position the 4D view opens at.
const std::string kSchedule = "1Cprimeiro;05/11/2015;20/12/2015;06/11/2015;18/12/2015;C;10;0\r\n"
                              "1Ssolo;17/03/2016;20/05/2016;;;P;20;0\r\n"
                              "1Bbarragem;20/11/2015;30/01/2016;25/11/2015;;A;30;0\r\n";

class TimelineWindowTest : public TWindowFixture {
  protected:
    TimelineWindowTest() : TWindowFixture(kNames, kSchedule) {}
    void onLoaded() override {
        ASSERT_TRUE(window->RenderContextCreated());
        // Facing the row of quads (the opening view sees them edge-on).
        window->EyeX = -100;
        window->EyeY = 20;
        window->EyeZ = 400;
        window->TargetDiffX = 0;
        window->TargetDiffY = 0;
        window->TargetDiffZ = 200;
        window->Pitch = 0;
        window->Yaw = 0;
    }

    QImage grab() { return window->Panel1->GrabPicture(); }
    int selected() const {
        for (std::size_t i = 0; i < window->Model->Objects.size(); ++i)
            if (window->Model->Objects[i]->Selected) return static_cast<int>(i);
        return -1;
    }
    void click(QPoint at) { QTest::mouseClick(window->Panel1, Qt::LeftButton, {}, at); }
    // The view drawn with object index alone shown: is the pixel at `at` the object's?
    bool drawnAloneAt(int index, QPoint at) {
        std::vector<bool> shown;
        for (const auto& object : window->Model->Objects) {
            shown.push_back(object->Visible);
            object->Visible = false;
        }
        window->Model->Objects[static_cast<std::size_t>(index)]->Visible = true;
        const QImage alone = grab();
        for (std::size_t i = 0; i < shown.size(); ++i)
            window->Model->Objects[i]->Visible = shown[i];
        return alone.pixel(at) != alone.pixel(alone.width() - 1, alone.height() - 1);
    }
};

// The middles of the runs of object pixels along the row of the view that crosses the most objects.
std::vector<QPoint> objectRunMiddles(const QImage& image) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    std::vector<QPoint> best;
    for (int y = 0; y < image.height(); y += 4) {
        std::vector<QPoint> middles;
        for (int x = 0; x < image.width();) {
            if (image.pixel(x, y) == background) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && image.pixel(x, y) != background)
                ++x;
            if (x - start >= 6) middles.push_back(QPoint((start + x) / 2, y)); // not an edge's sliver
        }
        if (middles.size() > best.size()) best = middles;
    }
    return best;
}

} // namespace

TEST_F(TimelineWindowTest, ClickPicksTheObjectDrawnThereAndTheBackgroundKeepsTheSelection) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    QImage view = grab();
    const QRgb background = view.pixel(view.width() - 1, view.height() - 1);
    const std::vector<QPoint> runs = objectRunMiddles(view);
    ASSERT_GE(runs.size(), 3u) << "the fixture's quads stand side by side in the opening view";

    std::vector<int> picked;
    for (const QPoint at : runs) {
        click(at);
        const int index = selected();
        ASSERT_GE(index, 0) << "nothing picked at " << at.x() << "," << at.y();
        EXPECT_TRUE(drawnAloneAt(index, at))
            << kNames[static_cast<std::size_t>(index)] << " is not drawn there";
        EXPECT_EQ(window->Memo2->toPlainText().isEmpty(), false);
        EXPECT_TRUE(window->Pop1c->isEnabled());
        picked.push_back(index);
    }
    for (std::size_t i = 1; i < picked.size(); ++i)
        EXPECT_NE(picked[i], picked[i - 1]) << "each run is its own object";

    // A click on the selected object keeps it; the background and a drag leave the selection as it is.
    const int last = picked.back();
    click(runs.back());
    EXPECT_EQ(selected(), last);
    view = grab();
    QPoint empty(view.width() - 5, 5);
    ASSERT_EQ(view.pixel(empty), background);
    click(empty);
    EXPECT_EQ(selected(), last);
    QTest::mousePress(window->Panel1, Qt::LeftButton, {}, runs.front());
    QTest::mouseMove(window->Panel1, runs.front() + QPoint(30, 0));
    QTest::mouseRelease(window->Panel1, Qt::LeftButton, {}, runs.front() + QPoint(30, 0));
    EXPECT_EQ(selected(), last) << "a drag turns the view, it picks nothing";
}

TEST_F(TimelineWindowTest, InThe4DViewWorkNotStartedCannotBePicked) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const std::vector<QPoint> runs = objectRunMiddles(grab());
    ASSERT_GE(runs.size(), 3u);
    std::vector<int> objectOfRun;
    for (const QPoint at : runs) {
        click(at);
        objectOfRun.push_back(selected());
    }
    window->Pop1cClick();
    key(Qt::Key_F9);
    ASSERT_TRUE(window->Player().Mode4D());
    const std::vector<TState4D>& states = window->Player().States();
    bool ghostTried = false;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const auto index = static_cast<std::size_t>(objectOfRun[run]);
        click(runs[run]);
        if (states[index] == TState4D::NotStarted) {
            EXPECT_EQ(selected(), -1) << kNames[index] << " is a ghost";
            ghostTried = true;
        } else {
            EXPECT_EQ(selected(), objectOfRun[run]) << kNames[index];
            window->Pop1cClick();
        }
    }
    EXPECT_TRUE(ghostTried) << "1Ssolo has not started at the opening position";
}
