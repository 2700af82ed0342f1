// The time strip: a slim band along the bottom of the 3D view that shows the schedule's days, the
// work in execution over them as a histogram, the month ticks, the status date and the position.
// A press or a drag picks a day, the arrow keys ask for a step; the strip never moves its own
// marker on a pick: whoever owns the position sets it and calls SetPosition back, so the marker
// always shows the position the view draws.
#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "TimeAxis.h"
#include "Values.h"
#include "WorkLoad.h"

class T3DObject;

inline constexpr int kTimeStripHeight = 44;
// Room at both ends so the marker's handle and the first and last ticks are not cut.
inline constexpr int kTimeStripSideMargin = 8;
// The position's line and the status date's dashes: colours nothing else on the strip takes.
inline constexpr QRgb kTimeStripMarkerRgb = qRgb(255, 255, 255);
inline constexpr QRgb kTimeStripStatusRgb = qRgb(110, 225, 255);

class TTimeStrip : public QWidget {
    Q_OBJECT

  public:
    explicit TTimeStrip(QWidget* parent = nullptr);

    // Reads the range, the work in execution per day and the status date from the objects; called
    // after loading and whenever the status date changes.
    void SetSchedule(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate,
                     TDateTime statusDate);
    // No schedule: an empty strip that ignores the mouse and the keys.
    void Clear();
    // False after Clear, and when no object has a dated schedule line.
    bool HasSchedule() const { return hasSchedule_; }

    // The marker's date; a date outside the range puts the marker at the nearer end.
    void SetPosition(TDateTime date);
    TDateTime Position() const { return position_; }
    TDateTime StatusDate() const { return statusDate_; }
    TDateRange Range() const { return range_; }
    // The range over the strip's current width, inside the side margins.
    TTimeAxis Axis() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // The day under the pointer on a press, and on each move while the left button is held; only
    // when it differs from the last day picked (or, at the press, from the position).
    void PositionPicked(TDateTime day);
    // Left (-1) or Right (+1) while the strip has the focus; the owner moves by its step.
    void StepAsked(int direction);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void pickAt(int x);
    void pick(TDateTime day);
    // The histogram columns, the ticks and their labels for the current width, computed once per width and
    // schedule so that a repaint while playing or dragging only draws.
    void refreshLayout();
    void paintEmpty(QPainter& painter);
    void paintHistogram(QPainter& painter, const TTimeAxis& axis);
    void paintTicks(QPainter& painter);
    void paintStatus(QPainter& painter, const TTimeAxis& axis);
    void paintMarker(QPainter& painter, const TTimeAxis& axis);

    bool hasSchedule_ = false;
    TDateRange range_;
    TDateTime statusDate_ = 0;
    TDateTime position_ = 0;
    std::vector<int> byDay_;

    struct TTickLabel {
        QRect Box;
        QString Text;
        bool Year = false; // in bold
    };

    int layoutWidth_ = -1; // the width the columns, ticks and labels were made for; -1: make again
    TWorkLoadColumns columns_;
    std::vector<TMonthTick> ticks_;
    std::vector<TTickLabel> labels_;

    bool dragging_ = false;
    TDateTime lastPicked_ = 0;
};
