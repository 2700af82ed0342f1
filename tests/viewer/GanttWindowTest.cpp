// The Gantt window under Xvfb: the sort, the shown-only filter and the search through their
// controls; a click on a row in either part; the selection from the viewer scrolled into view and
// described; the position's line dragged; the wheel, a drag and "Ajustar" on the time axis.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "GanttChart.h"
#include "GanttRows.h"
#include "GanttView.h"
#include "GanttWindow.h"
#include "ScheduledObjects.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

using TObjects = std::vector<std::unique_ptr<T3DObject>>;

TDateTime date(int year, int month, int day) {
    return EncodeDate(year, month, day);
}

const TDateTime kStatusDate = date(2016, 6, 30);
const TDateTime kPosition = date(2016, 8, 15);

// A small site, one object per kind of row: finished, in execution, late, not started, hidden,
// without dates, and a 'g' object that gets no row.
const std::vector<TScheduledObject> kSmallSite = {
    {"1SEscavação Casa de Força", date(2015, 4, 1), date(2015, 10, 31), date(2015, 4, 6), date(2015, 11, 12),
     'C', 5200, true},
    {"1CConcreto Bloco B1", date(2015, 9, 1), date(2016, 10, 31), date(2015, 9, 10), 0, 'A', 1234.5f, true},
    {"1CTomada d'Água", date(2016, 1, 1), date(2016, 5, 31), date(2016, 2, 15), 0, 'A', 860, false},
    {"1SVertedouro", date(2016, 10, 1), date(2017, 6, 30), 0, 0, 'P', 3100, true},
    {"gTerreno", date(2015, 1, 1), date(2017, 12, 31), 0, 0, 'A', 0, true},
    {"1Caterro sem datas", 0, 0, 0, 0, '0', 0, true},
    {"1Cacesso", date(2015, 2, 1), date(2015, 3, 31), date(2015, 2, 2), date(2015, 3, 20), 'C', 40, false},
};

// The small site and thirty blocks more, one starting every three weeks over two and a half
// years, reported up to the status date: enough rows to scroll.
std::vector<TScheduledObject> largeSite() {
    std::vector<TScheduledObject> site = kSmallSite;
    for (int k = 1; k <= 30; ++k) {
        const TDateTime start = date(2015, 3, 1) + 21 * (k - 1);
        const TDateTime end = start + 90 + 10 * (k % 4);
        const int slip = k % 5 == 4 ? 35 : k % 5 - 1; // days early or late; every fifth far behind
        TScheduledObject block{"1CBloco " + std::string(k < 10 ? "0" : "") + std::to_string(k),
                               start,
                               end,
                               0,
                               0,
                               'P',
                               static_cast<float>(100 * k) + 0.5f,
                               k % 7 != 0};
        if (start + slip <= kStatusDate) {
            block.ActualStart = start + slip;
            block.Status = 'A';
        }
        if (end + slip <= kStatusDate) {
            block.ActualEnd = end + slip;
            block.Status = 'C';
        }
        site.push_back(block);
    }
    return site;
}

TObjects objectsOf(const std::vector<TScheduledObject>& table) {
    return ScheduledObjects(table, kReferenceDate);
}

class GanttWindowTest : public ::testing::Test {
  protected:
    void open(const std::vector<TScheduledObject>& table) {
        objects = objectsOf(table);
        window = std::make_unique<TGanttWindow>();
        window->SetSchedule(&objects, kReferenceDate, kStatusDate);
        window->SetPosition(kPosition);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        chart = window->Chart();
    }

    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (int index : window->RowObjects())
            names.push_back(Cp1252ToUtf8(objects[static_cast<std::size_t>(index)]->Name));
        return names;
    }

    QLabel* detail() const { return window->findChild<QLabel*>(QStringLiteral("GanttDetail")); }

    void wheel(QPoint at, QPoint delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWheelEvent event(at, chart->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart, &event);
    }

    // A point on the chart's part of a row, away from the position's line.
    QPoint chartPointOf(int index) const {
        const int left = chart->ChartLeft() + 20;
        const int right = chart->ChartLeft() + chart->ChartWidth() - 20;
        const int x = std::abs(chart->PositionLineX() - left) > 40 ? left : right;
        return {x, chart->RowRect(index).center().y()};
    }

    TDateTime dateAt(int x) const { return GanttDateAtPixel(chart->View(), x - chart->ChartLeft()); }

    // The x of the middle of a day on the chart.
    int xOfDay(TDateTime day) const {
        return chart->ChartLeft() + static_cast<int>(std::floor(GanttPixelOfDate(chart->View(), day + 0.5)));
    }

    TObjects objects;
    std::unique_ptr<TGanttWindow> window;
    TGanttChart* chart = nullptr;
};

// ---- Which rows, in which order, through the controls ----

struct TListCase {
    const char* Label;
    int SortSteps; // key presses down the "Ordenar por:" choices
    bool ShownOnly;
    const char* Search;
    std::vector<std::string> Names;
};

void PrintTo(const TListCase& entry, std::ostream* out) {
    *out << entry.Label;
}

class GanttWindowList : public GanttWindowTest, public ::testing::WithParamInterface<TListCase> {};

TEST_P(GanttWindowList, ShowsTheRowsChosenInTheTopBar) {
    const TListCase& entry = GetParam();
    open(kSmallSite);
    auto* sort = window->findChild<QComboBox*>(QStringLiteral("GanttSort"));
    auto* shownOnly = window->findChild<QCheckBox*>(QStringLiteral("GanttShownOnly"));
    auto* search = window->findChild<QLineEdit*>(QStringLiteral("GanttSearch"));
    ASSERT_TRUE(sort && shownOnly && search);
    for (int step = 0; step < entry.SortSteps; ++step)
        QTest::keyClick(sort, Qt::Key_Down);
    if (entry.ShownOnly) QTest::keyClick(shownOnly, Qt::Key_Space);
    QTest::keyClicks(search, QString::fromUtf8(entry.Search));
    EXPECT_EQ(shownOnly->isChecked(), entry.ShownOnly);
    EXPECT_EQ(rowNames(), entry.Names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GanttWindowList,
    ::testing::Values(
        TListCase{"ByStart",
                  0,
                  false,
                  "",
                  {"1Cacesso", "1SEscavação Casa de Força", "1CConcreto Bloco B1", "1CTomada d'Água",
                   "1SVertedouro", "1Caterro sem datas"}},
        TListCase{"ByEnd",
                  1,
                  false,
                  "",
                  {"1Cacesso", "1SEscavação Casa de Força", "1CTomada d'Água", "1CConcreto Bloco B1",
                   "1SVertedouro", "1Caterro sem datas"}},
        TListCase{"ByName",
                  2,
                  false,
                  "",
                  {"1Cacesso", "1Caterro sem datas", "1CConcreto Bloco B1", "1CTomada d'Água",
                   "1SEscavação Casa de Força", "1SVertedouro"}},
        TListCase{"ShownOnly",
                  0,
                  true,
                  "",
                  {"1SEscavação Casa de Força", "1CConcreto Bloco B1", "1SVertedouro", "1Caterro sem datas"}},
        TListCase{"SearchWithoutAccent", 0, false, "agua", {"1CTomada d'Água"}},
        TListCase{"SearchByNameOrder", 2, false, "1S", {"1SEscavação Casa de Força", "1SVertedouro"}},
        TListCase{"SearchAmongShown", 0, true, "AGUA", {}}),
    [](const ::testing::TestParamInfo<TListCase>& each) { return std::string(each.param.Label); });

TEST_F(GanttWindowTest, ShownOnlyFollowsTheView) {
    open(kSmallSite);
    QTest::keyClick(window->findChild<QCheckBox*>(QStringLiteral("GanttShownOnly")), Qt::Key_Space);
    ASSERT_EQ(window->RowObjects(), (std::vector<int>{0, 1, 3, 5}));
    objects[1]->Visible = false;
    window->ShownChanged();
    EXPECT_EQ(window->RowObjects(), (std::vector<int>{0, 3, 5}));
    objects[2]->Visible = true;
    objects[1]->Visible = true;
    window->ShownChanged();
    EXPECT_EQ(window->RowObjects(), (std::vector<int>{0, 1, 2, 3, 5}));
}

TEST_F(GanttWindowTest, NoSceneNoRows) {
    open(kSmallSite);
    window->SetSchedule(nullptr, kReferenceDate, 0);
    EXPECT_TRUE(window->RowObjects().empty());
    EXPECT_EQ(chart->PositionLineX(), -1);
    window->SetPosition(kPosition);
    EXPECT_TRUE(window->RowObjects().empty());
}

// ---- Clicks and the selection ----

TEST_F(GanttWindowTest, AClickOnARowInEitherPartPicksItsObject) {
    open(kSmallSite);
    QSignalSpy clicked(window.get(), &TGanttWindow::ObjectClicked);
    for (int index : {3, 0, 5}) {
        const QRect band = chart->RowRect(index);
        ASSERT_FALSE(band.isEmpty()) << index;
        for (const QPoint at : {QPoint(chart->ChartLeft() / 2, band.center().y()), chartPointOf(index)}) {
            QTest::mouseClick(chart, Qt::LeftButton, {}, at);
            ASSERT_EQ(clicked.size(), 1) << index << " at " << at.x();
            EXPECT_EQ(clicked.takeFirst().at(0).toInt(), index);
        }
    }
    // The viewer selects; until it calls back, nothing is highlighted here.
    EXPECT_EQ(window->SelectedObject(), -1);

    // A drag across the chart pans; it picks nothing.
    const QPoint from = chartPointOf(1);
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, from + QPoint(30, 0));
    QTest::mouseRelease(chart, Qt::LeftButton, {}, from + QPoint(30, 0));
    EXPECT_EQ(clicked.size(), 0);
}

TEST_F(GanttWindowTest, SelectionFromTheViewerScrollsToItsRowAndDescribesIt) {
    open(largeSite());
    QSignalSpy clicked(window.get(), &TGanttWindow::ObjectClicked);
    const std::vector<int> rows = window->RowObjects();
    ASSERT_GT(static_cast<int>(rows.size()) * TGanttChart::kRowHeight, chart->height()); // it must scroll
    const int last = rows.back();
    const int first = rows.front();
    EXPECT_TRUE(chart->RowRect(last).isEmpty());
    EXPECT_EQ(detail()->text(), QStringLiteral("Nenhum objeto selecionado"));

    window->SetSelectedObject(last);
    EXPECT_EQ(window->SelectedObject(), last);
    const QRect band = chart->RowRect(last);
    EXPECT_EQ(band.height(), TGanttChart::kRowHeight); // whole, not cut by the bottom edge
    EXPECT_LE(band.bottom(), chart->height() - 1);
    EXPECT_GT(chart->ScrollBar()->value(), 0);
    EXPECT_TRUE(chart->RowRect(first).isEmpty());
    const TGanttRow& row = chart->Rows().back();
    ASSERT_EQ(static_cast<int>(row.Index), last);
    EXPECT_EQ(detail()->text(), GanttDetailLine(row));
    EXPECT_TRUE(detail()->text().startsWith(QString::fromStdString(Cp1252ToUtf8(objects[last]->Name))));

    // Back to the top row; the position moves and the line follows the state.
    window->SetSelectedObject(first);
    EXPECT_EQ(chart->ScrollBar()->value(), 0);
    EXPECT_EQ(chart->RowRect(first).top(), TGanttChart::kHeaderHeight);
    // The row just under the last whole one: one row down, no more.
    const int whole = (chart->height() - TGanttChart::kHeaderHeight) / TGanttChart::kRowHeight;
    window->SetSelectedObject(rows[static_cast<std::size_t>(whole)]);
    EXPECT_EQ(chart->ScrollBar()->value(), 1);
    window->SetSelectedObject(rows[static_cast<std::size_t>(whole) - 1]); // in view: stays
    EXPECT_EQ(chart->ScrollBar()->value(), 1);
    window->SetSelectedObject(first);
    window->SetPosition(date(2015, 1, 15));
    EXPECT_TRUE(detail()->text().endsWith(QStringLiteral("não iniciado"))) << detail()->text().toStdString();

    // Filtered out here, still described; then nothing selected.
    window->SetSelectedObject(2);
    QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("GanttSearch")), QStringLiteral("Bloco 1"));
    EXPECT_TRUE(chart->RowRect(2).isEmpty());
    EXPECT_TRUE(detail()->text().startsWith(QStringLiteral("1CTomada d'Água — ")))
        << detail()->text().toStdString();
    window->SetSelectedObject(-1);
    EXPECT_EQ(detail()->text(), QStringLiteral("Nenhum objeto selecionado"));
    EXPECT_EQ(clicked.size(), 0);
}

// ---- The time axis ----

TEST_F(GanttWindowTest, DraggingThePositionLineAsksForTheDayUnderThePointer) {
    open(kSmallSite);
    QSignalSpy dragged(window.get(), &TGanttWindow::PositionDragged);
    // Zoomed in around the line, so a day is many pixels wide and the line stays in view.
    const int line = chart->PositionLineX();
    ASSERT_GT(line, chart->ChartLeft());
    for (int notch = 0; notch < 20; ++notch)
        wheel({line, 100}, {0, 120});
    ASSERT_LT(chart->View().DaysPerPixel, 0.05);
    const TDateTime later = kPosition + 2;
    const TDateTime earlier = kPosition - 3;
    ASSERT_GT(xOfDay(earlier), chart->ChartLeft());
    ASSERT_LT(xOfDay(later) + 2, chart->ChartLeft() + chart->ChartWidth());
    EXPECT_EQ(dragged.size(), 0);

    const int grab = chart->PositionLineX() + 2; // a few pixels off the line still takes it
    QTest::mousePress(chart, Qt::LeftButton, {}, {grab, 120});
    QTest::mouseMove(chart, {xOfDay(later), 130});
    QTest::mouseMove(chart, {xOfDay(later) + 2, 90}); // the same day: nothing more
    QTest::mouseMove(chart, {xOfDay(earlier), 60});
    QTest::mouseRelease(chart, Qt::LeftButton, {}, {xOfDay(earlier), 60});
    ASSERT_EQ(dragged.size(), 2);
    EXPECT_EQ(FormatDate(dragged[0].at(0).toDouble()), FormatDate(later));
    EXPECT_EQ(dragged[0].at(0).toDouble(), later); // a whole day
    EXPECT_EQ(FormatDate(dragged[1].at(0).toDouble()), FormatDate(earlier));

    // The line stays where the viewer puts it, and follows it.
    window->SetPosition(earlier);
    EXPECT_EQ(chart->PositionLineX(), xOfDay(earlier));

    // Away from the line a drag pans and asks for no position.
    const TDateTime before = chart->View().First;
    const int away = chart->PositionLineX() > chart->ChartLeft() + 200 ? chart->ChartLeft() + 40
                                                                       : chart->ChartLeft() + 300;
    QTest::mousePress(chart, Qt::LeftButton, {}, {away, 120});
    QTest::mouseMove(chart, {away + 50, 120});
    QTest::mouseRelease(chart, Qt::LeftButton, {}, {away + 50, 120});
    EXPECT_NEAR(chart->View().First, before - 50 * chart->View().DaysPerPixel, 1e-9);
    EXPECT_EQ(dragged.size(), 2);
}

TEST_F(GanttWindowTest, WheelZoomsAroundThePointerShiftPansColumnsScrollAndAjustarFits) {
    open(largeSite());
    const TGanttView fitted = chart->View();
    EXPECT_DOUBLE_EQ(fitted.First, chart->Extent().First);
    EXPECT_NEAR(dateAt(chart->ChartLeft() + chart->ChartWidth()), chart->Extent().Last + 1, 1e-9);

    const int x = chart->ChartLeft() + chart->ChartWidth() / 3;
    const TDateTime held = dateAt(x);
    wheel({x, 150}, {0, 3 * 120});
    EXPECT_NEAR(chart->View().DaysPerPixel, fitted.DaysPerPixel / std::pow(1.25, 3), 1e-9);
    EXPECT_NEAR(dateAt(x), held, 1e-6);
    wheel({x, 150}, {0, -120});
    EXPECT_NEAR(dateAt(x), held, 1e-6);

    // Shift+wheel and the horizontal wheel move in time, not in rows.
    const TDateTime first = chart->View().First;
    wheel({x, 150}, {0, -120}, Qt::ShiftModifier);
    const TDateTime panned = chart->View().First;
    EXPECT_GT(panned, first); // the wheel down: later dates
    wheel({x, 150}, {120, 0});
    EXPECT_NEAR(chart->View().First, first, 1e-9);
    EXPECT_EQ(chart->ScrollBar()->value(), 0);

    // Over the columns the wheel scrolls the rows, three a notch.
    wheel({40, 150}, {0, -120});
    EXPECT_EQ(chart->ScrollBar()->value(), 3);
    EXPECT_NEAR(chart->View().First, first, 1e-9);

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("GanttFit")), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(chart->View().First, fitted.First);
    EXPECT_DOUBLE_EQ(chart->View().DaysPerPixel, fitted.DaysPerPixel);
}

TEST_F(GanttWindowTest, AFittedChartRefitsWhenResizedAZoomedOneKeepsItsScale) {
    open(largeSite());
    window->resize(1300, 420);
    QTest::qWait(20);
    EXPECT_NEAR(dateAt(chart->ChartLeft() + chart->ChartWidth()), chart->Extent().Last + 1, 1e-9);
    wheel({chart->ChartLeft() + 100, 150}, {0, 240});
    const double scale = chart->View().DaysPerPixel;
    window->resize(1100, 420);
    QTest::qWait(20);
    EXPECT_DOUBLE_EQ(chart->View().DaysPerPixel, scale);
}

} // namespace
