// Time on screen through the real main window under Xvfb: a click in the view picks the object drawn
// there; the time strip follows the 4D mode and its key, and moves the position by a click, a drag
// and the arrows; the Gantt window selects with the view and the object list, both ways, and moves
// the position by its line.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <vector>

#include "GanttChart.h"
#include "GanttView.h"
#include "GanttWindow.h"
#include "ObjectState4D.h"
#include "SchedulePosition.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "TimeStrip.h"
#include "UGrafico3DD.h"
#include "WindowFixture.h"
#include "schedule/SchedulePlayer.h"
#include "timeline/TimeOnScreen.h"

namespace {

TDateTime day(const char* text) {
    return ParseDate(text, 2015);
}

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
    TTimeStrip& strip() { return window->TimeOnScreen().Strip(); }
    TGanttWindow& gantt() { return window->TimeOnScreen().Gantt(); }
    TGanttChart& chart() { return *gantt().Chart(); }
    QString detail() { return gantt().findChild<QLabel*>(QStringLiteral("GanttDetail"))->text(); }
    QPoint stripPoint(TDateTime date) {
        return QPoint(PixelOfDate(strip().Axis(), date), kTimeStripHeight / 2);
    }
    // The position, its label and the 4D states all stand at date.
    void expectPositionAt(TDateTime date, const char* what) {
        EXPECT_EQ(FormatDate(window->ReportDate), FormatDate(date)) << what;
        EXPECT_EQ(window->Label3->text(), SchedulePositionText(date)) << what;
        EXPECT_EQ(strip().Position(), window->ReportDate) << what;
        std::vector<TState4D> states;
        ObjectStates4D(window->Model->Objects, date, window->ReferenceDate, window->Player().StatusDate(),
                       states);
        EXPECT_EQ(window->Player().States(), states) << what;
    }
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

TEST_F(TimelineWindowTest, StripFollowsThe4DModeAndItsOwnKeyAndLeavesTheFrameAsItWas) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    EXPECT_TRUE(strip().isHidden());
    EXPECT_FALSE(window->LinhaTempo1->isChecked());
    const QImage before = grab();

    key(Qt::Key_F9);
    EXPECT_TRUE(strip().isVisible());
    EXPECT_TRUE(window->LinhaTempo1->isChecked());
    EXPECT_EQ(strip().parentWidget(), window->Panel1);
    // Along the view's bottom, right of the navigator; the whole width without it.
    ASSERT_TRUE(window->Panel2->isVisible());
    const int navigatorRight = window->Panel2->geometry().right() + 1;
    EXPECT_EQ(strip().geometry(), QRect(navigatorRight, window->Panel1->height() - kTimeStripHeight,
                                        window->Panel1->width() - navigatorRight, kTimeStripHeight));
    key(Qt::Key_F10);
    ASSERT_TRUE(window->Panel2->isHidden());
    EXPECT_EQ(strip().geometry(), QRect(0, window->Panel1->height() - kTimeStripHeight,
                                        window->Panel1->width(), kTimeStripHeight));
    EXPECT_EQ(FormatDate(strip().Range().First), "05/11/2015");
    EXPECT_EQ(FormatDate(strip().Range().Last), "20/05/2016");
    EXPECT_EQ(strip().StatusDate(), window->Player().StatusDate());
    window->Player().SetStatusDate(day("01/01/2016"));
    EXPECT_EQ(FormatDate(strip().StatusDate()), "01/01/2016") << "a status date chosen reaches the strip";
    key(Qt::Key_F3);
    EXPECT_TRUE(strip().isHidden());
    EXPECT_FALSE(window->LinhaTempo1->isChecked());
    EXPECT_TRUE(window->Player().Mode4D()) << "the strip's key leaves the mode alone";
    key(Qt::Key_F3);
    EXPECT_TRUE(strip().isVisible());
    key(Qt::Key_F9);
    EXPECT_TRUE(strip().isHidden()) << "the strip goes with the mode";
    EXPECT_EQ(grab(), before) << "with the strip hidden the frame is today's";

    window->LinhaTempo1->trigger(); // the strip alone, the mode off
    EXPECT_TRUE(strip().isVisible());
    EXPECT_FALSE(window->Player().Mode4D());
    window->resize(1000, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == 1000; }, 2000));
    EXPECT_EQ(strip().geometry().bottom(), window->Panel1->height() - 1) << "kept at the view's bottom";
    EXPECT_EQ(strip().width(), window->Panel1->width());
    key(Qt::Key_F10);
    EXPECT_EQ(strip().geometry().left(), window->Panel2->geometry().right() + 1);
}

TEST_F(TimelineWindowTest, ClickDragAndArrowsOnTheStripMoveThePositionAndTheViewFollows) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    key(Qt::Key_F9);
    ASSERT_TRUE(strip().isVisible());
    expectPositionAt(window->ReportDate, "opening");

    QTest::mouseClick(&strip(), Qt::LeftButton, {}, stripPoint(day("15/01/2016")));
    expectPositionAt(day("15/01/2016"), "a click");

    // While dragging, each move's day is the position at once; the release keeps the last one.
    QTest::mousePress(&strip(), Qt::LeftButton, {}, stripPoint(day("15/01/2016")));
    QTest::mouseMove(&strip(), stripPoint(day("10/12/2015")));
    expectPositionAt(day("10/12/2015"), "dragging back");
    QTest::mouseMove(&strip(), stripPoint(day("01/04/2016")));
    expectPositionAt(day("01/04/2016"), "dragging on");
    QTest::mouseRelease(&strip(), Qt::LeftButton, {}, stripPoint(day("01/04/2016")));
    expectPositionAt(day("01/04/2016"), "released");

    // The arrows move by the chosen step (monthly at the start, then daily).
    QTest::keyClick(&strip(), Qt::Key_Right);
    expectPositionAt(day("01/05/2016"), "a month on");
    key(Qt::Key_F5); // daily, one step on
    QTest::keyClick(&strip(), Qt::Key_Left);
    expectPositionAt(day("01/05/2016"), "a day back");
}

TEST_F(TimelineWindowTest, PlaybackMovesTheMarker) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    window->Velocidade1a->trigger();
    const TDateTime start = window->ReportDate;
    key(Qt::Key_F12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->ReportDate > start + 40; }, 5000));
    key(Qt::Key_F12);
    EXPECT_TRUE(strip().isVisible());
    EXPECT_EQ(strip().Position(), window->ReportDate);
}

TEST_F(TimelineWindowTest, GanttSelectsWithTheViewAndTheListBothWays) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    QTest::mouseClick(window->SpeedButton11, Qt::LeftButton); // the object list
    ASSERT_EQ(window->CheckListBox1->count(), static_cast<int>(kNames.size()));
    key(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gantt()));
    EXPECT_EQ(gantt().windowTitle(), QStringLiteral("Cronograma (Gantt)"));
    EXPECT_FALSE(gantt().isModal());
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    EXPECT_EQ(gantt().RowObjects(), (std::vector<int>{0, 4, 1})) << "the scheduled objects by start";

    // A row's click is an item click: the object, its list row, its text; the row is marked back.
    QTest::mouseClick(&chart(), Qt::LeftButton, {}, chart().RowRect(4).center());
    EXPECT_EQ(selected(), 4);
    ASSERT_EQ(window->CheckListBox1->selectedItems().size(), 1);
    EXPECT_EQ(window->CheckListBox1->row(window->CheckListBox1->selectedItems().front()), 4);
    EXPECT_TRUE(window->Memo2->toPlainText().contains(QStringLiteral("-Inicio: 20/11/2015")))
        << window->Memo2->toPlainText().toStdString();
    EXPECT_EQ(gantt().SelectedObject(), 4);
    EXPECT_TRUE(detail().startsWith(QStringLiteral("1Bbarragem"))) << detail().toStdString();

    // The list's click and the view's pick mark the Gantt's row; no current object, no row.
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, textPoint(0));
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(gantt().SelectedObject(), 0);
    const std::vector<QPoint> runs = objectRunMiddles(grab());
    ASSERT_FALSE(runs.empty());
    for (const QPoint at : runs) {
        click(at);
        EXPECT_EQ(gantt().SelectedObject(), selected());
    }
    window->Pop1c->trigger();
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(gantt().SelectedObject(), -1);
    EXPECT_EQ(detail(), QStringLiteral("Nenhum objeto selecionado"));

    // Filtered to the shown objects (the opening filter hides 1Ssolo), the Gantt follows the
    // list's boxes.
    gantt().findChild<QCheckBox*>(QStringLiteral("GanttShownOnly"))->setChecked(true);
    ASSERT_FALSE(window->Model->Objects[1]->Visible);
    EXPECT_EQ(gantt().RowObjects(), (std::vector<int>{0, 4}));
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, checkBoxPoint(0));
    ASSERT_FALSE(window->Model->Objects[0]->Visible);
    EXPECT_EQ(gantt().RowObjects(), (std::vector<int>{4}));
}

TEST_F(TimelineWindowTest, GanttPositionLineMovesThePositionAndFollowsIt) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    key(Qt::Key_F9);
    key(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gantt()));
    const int lineX = chart().PositionLineX();
    ASSERT_GE(lineX, chart().ChartLeft());
    QSignalSpy dragged(&gantt(), &TGanttWindow::PositionDragged);
    const int rowY = chart().RowRect(0).center().y();
    QTest::mousePress(&chart(), Qt::LeftButton, {}, QPoint(lineX, rowY));
    QTest::mouseMove(&chart(), QPoint(lineX + 60, rowY));
    QTest::mouseRelease(&chart(), Qt::LeftButton, {}, QPoint(lineX + 60, rowY));
    ASSERT_GE(dragged.count(), 1);
    const TDateTime draggedTo = dragged.last().at(0).value<TDateTime>();
    EXPECT_GT(draggedTo, strip().Range().First);
    expectPositionAt(draggedTo, "the Gantt's line dragged");

    // The player moves, the line follows.
    const int before = chart().PositionLineX();
    key(Qt::Key_F8);
    EXPECT_GT(chart().PositionLineX(), before);

    // Zoomed in at the start of the works, the chart follows a position moved past its edge.
    const QPoint nearLeft(chart().ChartLeft() + 5, rowY);
    for (int notch = 0; notch < 6; ++notch) {
        QWheelEvent wheel(nearLeft, chart().mapToGlobal(nearLeft), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&chart(), &wheel);
    }
    const TDateTime late = day("10/05/2016");
    ASSERT_GT(GanttPixelOfDate(chart().View(), late), chart().ChartWidth()) << "zoomed in on the start";
    window->SetSchedulePosition(late);
    EXPECT_GE(GanttPixelOfDate(chart().View(), late), 0);
    EXPECT_LT(GanttPixelOfDate(chart().View(), late), chart().ChartWidth());
    EXPECT_GE(chart().PositionLineX(), chart().ChartLeft());
    EXPECT_LT(chart().PositionLineX(), chart().ChartLeft() + chart().ChartWidth());
}
