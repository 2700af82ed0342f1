// The Gantt's body: the rows' columns on the left and their bars over the time axis on the right,
// under one header and one vertical scroll bar, painted as one widget so the two parts can never
// scroll apart. The wheel over the chart zooms the time axis around the pointer (Shift or a
// horizontal wheel pans it); dragging the chart's background pans it; dragging the position's line
// asks for another position. The wheel over the columns scrolls the rows.
#pragma once

#include <QWidget>

#include <vector>

#include "GanttRows.h"
#include "GanttView.h"
#include "TimeAxis.h"
#include "Values.h"

class QScrollBar;

class TGanttChart : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kRowHeight = 22;
    static constexpr int kHeaderHeight = 24;

    explicit TGanttChart(QWidget* parent = nullptr);

    // The rows as shown, top to bottom; the scroll position is kept where it still fits.
    void SetRows(std::vector<TGanttRow> rows);
    const std::vector<TGanttRow>& Rows() const { return rows_; }
    // The dates the axis can show (GanttExtent); hasDates false: the chart shows no dates. A new
    // extent is fitted whole while the planner has not zoomed or panned since the last fit.
    void SetExtent(const TDateRange& extent, bool hasDates);
    void SetStatusDate(TDateTime statusDate); // 0: no line
    void SetPosition(TDateTime position);
    // Highlights the row of an object (-1: none); never emits ObjectClicked.
    void SetSelectedObject(int index);
    int SelectedObject() const { return selected_; }
    // Scrolls the fewest rows that bring the object's row whole into view.
    void ScrollToObject(int index);
    // The whole extent across the chart.
    void Fit();

    const TGanttView& View() const { return view_; }
    const TDateRange& Extent() const { return extent_; }
    // The chart part in widget pixels: from ChartLeft, ChartWidth pixels wide.
    int ChartLeft() const { return columnsWidth_; }
    int ChartWidth() const;
    // The row's band on the widget, clipped to the rows' area; empty when the object has no row or
    // its row is scrolled out of view.
    QRect RowRect(int index) const;
    // The position line's x on the widget, -1 without dates.
    int PositionLineX() const;
    QScrollBar* ScrollBar() const { return scrollBar_; }

  signals:
    void ObjectClicked(int index);
    void PositionDragged(TDateTime day);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    enum class TDrag { None, Click, Pan, Position };

    int rowOfObject(int index) const; // the display row, -1 when none
    int rowAt(QPoint point) const;    // the display row under a widget point, -1 when none
    int fullRowsInView() const;
    int firstRow() const;
    bool inChart(int x) const;
    bool nearPositionLine(QPoint point) const;
    void updateScrollRange();
    void setView(const TGanttView& view);
    void paintRows(QPainter& painter, const QRect& body) const;
    void paintBars(QPainter& painter, const QRect& chart) const;
    void paintDateLines(QPainter& painter) const;
    void paintHeader(QPainter& painter) const;

    std::vector<TGanttRow> rows_;
    std::vector<int> columnWidths_;
    int columnsWidth_ = 0;
    QScrollBar* scrollBar_ = nullptr;
    TDateRange extent_;
    bool hasDates_ = false;
    TGanttView view_;
    bool fitted_ = true; // the view follows the extent and the width until the planner moves it
    TDateTime statusDate_ = 0;
    TDateTime position_ = 0;
    int selected_ = -1;
    TDrag drag_ = TDrag::None;
    QPoint pressPoint_;
    int pressRow_ = -1;
    int lastDragX_ = 0;
    TDateTime draggedDay_ = 0;
    int wheelRest_ = 0; // wheel units toward the next row step over the columns
};
