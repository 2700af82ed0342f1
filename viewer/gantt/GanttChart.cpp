/*
 * Draws a Gantt chart with fixed text columns on the left and a date chart on the right. The chart
 * shows planned and actual bars, month ticks, the status-date line and a draggable position line.
 * The owner pushes data in through SetRows, SetExtent, SetStatusDate, SetPosition and
 * SetSelectedObject; each stores its value and repaints. The visible dates live in view_, which
 * the Gantt* helpers compute; fitted_ records whether view_ fits the whole extent. Resizing and
 * extent changes keep fitted_, while a pan, zoom or follow that changes the view clears it through
 * setView. Mouse presses become a position drag, a pan or a click, reported through
 * PositionDragged and ObjectClicked; the scroll bar's value is the first row shown.
 */
#include "GanttChart.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "GanttColumns.h"
#include "Tint4D.h"

namespace {

// Space kept on each side of a cell's text.
constexpr int kCellPadding = 5;
// Width of any column whose Widest sample is empty.
constexpr int kNameWidth = 180;
constexpr int kGrabPixels = 4;         // how near the position's line a press takes it
constexpr double kZoomPerNotch = 1.25; // one wheel notch (120 units)
constexpr double kPanPerNotch = 60;    // pixels
// Rows scrolled per wheel notch over the text columns.
constexpr int kRowsPerNotch = 3;
constexpr int kTickSpacing = 56; // pixels between month labels, enough for "set 2016"

const QColor kBandColour(246, 246, 246);
const QColor kSelectedColour(196, 220, 250);
const QColor kGridColour(228, 228, 228);
const QColor kRuleColour(190, 190, 190);
const QColor kHeaderColour(238, 238, 238);
const QColor kPlannedFill(235, 235, 235);
const QColor kPlannedEdge(140, 140, 140);
const QColor kStatusLineColour(200, 40, 40);
const QColor kPositionLineColour(20, 100, 220);
const QColor kHiddenTextColour(150, 150, 150);
// Finished work and work without dates keep their own look in the 3D view: the legend's neutral grey.
const QColor kOwnLook(150, 150, 142);

QColor colourOf(const TTint4D& tint) {
    return QColor::fromRgbF(tint.R, tint.G, tint.B);
}

// Moves each channel part of the way toward white: share 0 keeps the colour, and 0.5 halves the
// distance, so a red of 0.2 becomes 0.6.
QColor lighter(const QColor& colour, double share) {
    return QColor::fromRgbF(colour.redF() + (1 - colour.redF()) * share,
                            colour.greenF() + (1 - colour.greenF()) * share,
                            colour.blueF() + (1 - colour.blueF()) * share);
}

// The late work's violet with the 3D view's stripes over it (Tint4D.h), one period square, tiled
// from the widget's origin as the view tiles them from the window's.
QBrush lateBrush(double lighten) {
    // The tile is opaque RGB32, so the stripe is pre-blended over the violet by kLateStripe's
    // Alpha; the row index is mirrored before OnLateStripe, so tile row 0 asks about the period's
    // last row.
    QImage tile(kLateStripePeriod, kLateStripePeriod, QImage::Format_RGB32);
    const QColor violet = colourOf(kLateTint);
    const QColor stripe =
        QColor::fromRgbF(violet.redF() + (kLateStripe.R - violet.redF()) * kLateStripe.Alpha,
                         violet.greenF() + (kLateStripe.G - violet.greenF()) * kLateStripe.Alpha,
                         violet.blueF() + (kLateStripe.B - violet.blueF()) * kLateStripe.Alpha);
    for (int y = 0; y < kLateStripePeriod; ++y)
        for (int x = 0; x < kLateStripePeriod; ++x)
            tile.setPixelColor(
                x, y, lighter(OnLateStripe(x, kLateStripePeriod - 1 - y) ? stripe : violet, lighten));
    return QBrush(tile);
}

// A bar's fill by the row's state at the position, as the 3D view tints the object.
QBrush stateBrush(TState4D state, bool forecast) {
    // Forecast parts are lightened halfway to white; the not-started colour is lightened only a
    // quarter of the way.
    const double lighten = forecast ? 0.5 : 0.0;
    switch (state) {
    case TState4D::InExecution:
        return lighter(colourOf(kInExecutionTint), lighten);
    case TState4D::Late: {
        // Each brush is built once, on first use, and then reused.
        static const QBrush solid = lateBrush(0.0);
        static const QBrush light = lateBrush(0.5);
        return forecast ? light : solid;
    }
    case TState4D::NotStarted:
        // The ghost is faint and translucent in the view; on the chart's white, its colour alone.
        return lighter(colourOf(kGhostLook), lighten * 0.5);
    case TState4D::AsToday:
    case TState4D::NoDate:
    case TState4D::Finished:
        break;
    }
    // AsToday, NoDate and Finished all fall through to the neutral grey.
    return lighter(kOwnLook, lighten);
}

// Late bars are edged in the stripe colour; states without a case of their own get a dark grey
// edge.
QColor stateEdge(TState4D state) {
    switch (state) {
    case TState4D::InExecution:
        return QColor(170, 130, 0);
    case TState4D::Late:
        return colourOf(kLateStripe);
    case TState4D::NotStarted:
        return QColor(130, 145, 165);
    default:
        return QColor(100, 100, 95);
    }
}

// The days [first, last] of a bar, as whole days; an end before the start is a day's work.
std::pair<TDateTime, TDateTime> barDays(TDateTime start, TDateTime end) {
    // The second value is the day after the last day: a start of 10.7 and an end of 12.2 give (10,
    // 13), three days; an end of 9.5 gives (10, 11).
    const TDateTime first = std::floor(start);
    return {first, std::max(first, std::floor(end)) + 1};
}

} // namespace

TGanttChart::TGanttChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GanttChart"));
    setMouseTracking(true); // the cursor tells where the position's line can be taken
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    const QFontMetrics metrics(font());
    // Each column is as wide as the wider of its title and its Widest sample, plus padding on both
    // sides and 6 pixels; a column with an empty sample gets kNameWidth.
    for (const TGanttColumnLook& column : kGanttColumns) {
        const int text = std::max(metrics.horizontalAdvance(QString::fromUtf8(column.Title)),
                                  metrics.horizontalAdvance(QString::fromUtf8(column.Widest)));
        // A little slack: a date's width varies with its digits, and none should be elided.
        columnWidths_.push_back(column.Widest[0] == '\0' ? kNameWidth : text + 2 * kCellPadding + 6);
    }
    // columnsWidth_ is the total width of the text columns; ChartWidth subtracts it and the scroll
    // bar's width from the widget's width.
    for (int width : columnWidths_)
        columnsWidth_ += width;
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setObjectName(QStringLiteral("GanttScroll"));
    scrollBar_->setSingleStep(1);
    // Scrolling only repaints, because firstRow reads the bar's value during painting.
    connect(scrollBar_, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    // The minimum fits all columns, 120 pixels of chart, the header and three rows.
    setMinimumSize(columnsWidth_ + 120, kHeaderHeight + 3 * kRowHeight);
}

// The scroll range depends on the row count, so it is recomputed here.
void TGanttChart::SetRows(std::vector<TGanttRow> rows) {
    rows_ = std::move(rows);
    updateScrollRange();
    update();
}

void TGanttChart::SetExtent(const TDateRange& extent, bool hasDates) {
    // The extent is always stored, but only a real change refits the view or clamps it; a zoomed
    // view keeps its scale within the new extent.
    const bool changed =
        extent.First != extent_.First || extent.Last != extent_.Last || hasDates != hasDates_;
    extent_ = extent;
    hasDates_ = hasDates;
    if (!changed) return;
    if (fitted_)
        Fit();
    else
        setView(GanttClamped(view_, extent_, ChartWidth()));
}

void TGanttChart::SetStatusDate(TDateTime statusDate) {
    statusDate_ = statusDate;
    update();
}

void TGanttChart::SetPosition(TDateTime position) {
    position_ = position;
    // A zoomed chart follows a position that playback or the strip moved out of view.
    if (hasDates_ && !fitted_) setView(GanttFollow(view_, extent_, ChartWidth(), position));
    update();
}

void TGanttChart::SetSelectedObject(int index) {
    selected_ = index;
    update();
}

// Scrolls as little as needed: a row above the view becomes the first row shown, and a row below
// it becomes the last full row. For example, with row 10 first and 5 rows shown, row 17 sets the
// value to 13.
void TGanttChart::ScrollToObject(int index) {
    const int row = rowOfObject(index);
    if (row < 0) return;
    const int first = firstRow();
    // At least 1, so a chart shorter than one row still scrolls to the row.
    const int shown = std::max(1, fullRowsInView());
    if (row < first)
        scrollBar_->setValue(row);
    else if (row >= first + shown)
        scrollBar_->setValue(row - shown + 1);
}

// Sets view_ directly instead of going through setView, so fitted_ becomes true even when the view
// is unchanged.
void TGanttChart::Fit() {
    view_ = GanttFit(extent_, ChartWidth());
    fitted_ = true;
    update();
}

// Never below 1, even when the columns and the scroll bar take up the whole width.
int TGanttChart::ChartWidth() const {
    return std::max(1, width() - scrollBar_->sizeHint().width() - columnsWidth_);
}

// The row's band in widget coordinates, cut to the area below the header; it is empty when the
// object has no row or is scrolled out of view.
QRect TGanttChart::RowRect(int index) const {
    const int row = rowOfObject(index);
    if (row < 0) return {};
    const QRect band(0, kHeaderHeight + (row - firstRow()) * kRowHeight, columnsWidth_ + ChartWidth(),
                     kRowHeight);
    return band.intersected(QRect(0, kHeaderHeight, columnsWidth_ + ChartWidth(), height() - kHeaderHeight));
}

int TGanttChart::PositionLineX() const {
    // -1 means no line is drawn: either there are no dates, or the position is 0.
    if (!hasDates_ || position_ == 0) return -1;
    // The middle of the position's day: the line stands on the day the 3D view shows.
    return ChartLeft() + static_cast<int>(std::floor(GanttPixelOfDate(view_, std::floor(position_) + 0.5)));
}

// Linear search by object index; a negative index returns -1 without searching.
int TGanttChart::rowOfObject(int index) const {
    if (index < 0) return -1;
    const auto row = std::find_if(rows_.begin(), rows_.end(), [index](const TGanttRow& each) {
        return each.Index == static_cast<std::size_t>(index);
    });
    return row == rows_.end() ? -1 : static_cast<int>(row - rows_.begin());
}

int TGanttChart::rowAt(QPoint point) const {
    // -1 for the header, for points outside the columns and chart (the scroll bar included), and
    // below the last row.
    if (point.y() < kHeaderHeight || point.x() < 0 || point.x() >= columnsWidth_ + ChartWidth()) return -1;
    const int row = firstRow() + (point.y() - kHeaderHeight) / kRowHeight;
    return row < static_cast<int>(rows_.size()) ? row : -1;
}

// Counts only whole rows; a partly shown last row is left out.
int TGanttChart::fullRowsInView() const {
    return std::max(0, (height() - kHeaderHeight) / kRowHeight);
}

int TGanttChart::firstRow() const {
    return scrollBar_->value();
}

bool TGanttChart::inChart(int x) const {
    return x >= ChartLeft() && x < ChartLeft() + ChartWidth();
}

bool TGanttChart::nearPositionLine(QPoint point) const {
    const int line = PositionLineX();
    return line >= 0 && inChart(point.x()) && std::abs(point.x() - line) <= kGrabPixels;
}

void TGanttChart::updateScrollRange() {
    const int shown = fullRowsInView();
    scrollBar_->setPageStep(std::max(1, shown));
    // The range ends where the last row is the last full row shown: 50 rows with 12 shown give
    // values 0..38.
    scrollBar_->setRange(0, std::max(0, static_cast<int>(rows_.size()) - shown));
}

void TGanttChart::setView(const TGanttView& view) {
    // An identical view leaves fitted_ as it is, so a pan that is clamped to no movement keeps the
    // chart fitted.
    if (view.First == view_.First && view.DaysPerPixel == view_.DaysPerPixel) return;
    view_ = view;
    fitted_ = false;
    update();
}

void TGanttChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int barWidth = scrollBar_->sizeHint().width();
    // The scroll bar fills the right edge below the header.
    scrollBar_->setGeometry(width() - barWidth, kHeaderHeight, barWidth, height() - kHeaderHeight);
    updateScrollRange();
    if (fitted_)
        Fit();
    else
        view_ = GanttClamped(view_, extent_, ChartWidth());
}

// ---- Mouse ----

void TGanttChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressPoint_ = event->position().toPoint();
    lastDragX_ = pressPoint_.x();
    // The pressed row is kept so that the release can check the click stayed on the same row.
    pressRow_ = rowAt(pressPoint_);
    // A press within kGrabPixels of the line takes the line before a pan can start; draggedDay_
    // starts at the current day, so nothing is emitted until the day under the cursor changes.
    if (nearPositionLine(pressPoint_)) {
        drag_ = TDrag::Position;
        draggedDay_ = std::floor(position_);
    } else {
        // Pans happen only over the chart and only when it has dates; any other press may become a
        // click.
        drag_ = inChart(pressPoint_.x()) && hasDates_ ? TDrag::Pan : TDrag::Click;
    }
    if (drag_ == TDrag::Pan) setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void TGanttChart::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    switch (drag_) {
    case TDrag::Position: {
        // Clamped to the chart, so dragging past an edge gives the first or last visible day.
        const int x = std::clamp(point.x(), ChartLeft(), ChartLeft() + ChartWidth() - 1);
        const TDateTime day = GanttDayAtPixel(view_, x - ChartLeft());
        if (day != draggedDay_) {
            draggedDay_ = day;
            emit PositionDragged(day);
        }
        break;
    }
    case TDrag::Pan:
        // Pans by the movement since the previous event, so each step adds to the last.
        setView(GanttPan(view_, extent_, ChartWidth(), point.x() - lastDragX_));
        lastDragX_ = point.x();
        break;
    case TDrag::Click:
        break;
    case TDrag::None:
        // With no button held, the cursor shows where the line can be taken; mouse tracking
        // delivers these moves.
        setCursor(nearPositionLine(point) ? Qt::SizeHorCursor : Qt::ArrowCursor);
        break;
    }
    event->accept();
}

void TGanttChart::mouseReleaseEvent(QMouseEvent* event) {
    // A release of another button, or one with no press recorded, goes to QWidget.
    if (event->button() != Qt::LeftButton || drag_ == TDrag::None) return QWidget::mouseReleaseEvent(event);
    const QPoint point = event->position().toPoint();
    // A press and release on the same row, without a drag between, picks the row.
    const bool click = drag_ != TDrag::Position &&
                       (point - pressPoint_).manhattanLength() < QApplication::startDragDistance();
    const int row = rowAt(point);
    drag_ = TDrag::None;
    setCursor(nearPositionLine(point) ? Qt::SizeHorCursor : Qt::ArrowCursor);
    // Example: a press and release on row 4 within the drag distance emits ObjectClicked with row
    // 4's object Index, not the row number.
    if (click && row >= 0 && row == pressRow_) emit ObjectClicked(static_cast<int>(rows_[row].Index));
    event->accept();
}

void TGanttChart::wheelEvent(QWheelEvent* event) {
    const QPointF point = event->position();
    const QPoint delta = event->angleDelta();
    const bool overChart = inChart(static_cast<int>(point.x())) && hasDates_;
    // A wheel delta whose horizontal part is at least as large as its vertical part counts as
    // sideways.
    const bool sideways = delta.x() != 0 && std::abs(delta.x()) >= std::abs(delta.y());
    if (overChart && (sideways || event->modifiers().testFlag(Qt::ShiftModifier))) {
        const int amount = sideways ? delta.x() : delta.y();
        // One notch (120 units) pans 60 pixels; a smooth delta of 30 pans 15.
        setView(GanttPan(view_, extent_, ChartWidth(), amount / 120.0 * kPanPerNotch));
    } else if (overChart) {
        // The factor is 1.25 raised to the notch count, so -120 gives 0.8; the cursor's x within
        // the chart is passed with it.
        setView(GanttZoom(view_, extent_, ChartWidth(), std::pow(kZoomPerNotch, delta.y() / 120.0),
                          point.x() - ChartLeft()));
    } else {
        // Whole rows per notch; smooth wheels add up until a row's worth.
        wheelRest_ += delta.y() * kRowsPerNotch;
        // A delta of 40 times 3 makes 120, which is one row; any remainder carries over, and
        // truncation toward zero lets negative sums carry too.
        const int rows = wheelRest_ / 120;
        wheelRest_ -= rows * 120;
        // A positive delta moves toward the first row; setValue keeps the value inside the bar's
        // range.
        scrollBar_->setValue(scrollBar_->value() - rows);
    }
    event->accept();
}

// ---- Painting ----

void TGanttChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // WA_OpaquePaintEvent is set, so the whole widget is filled before anything else is drawn.
    painter.fillRect(rect(), Qt::white);
    const QRect body(0, kHeaderHeight, columnsWidth_ + ChartWidth(), height() - kHeaderHeight);
    const QRect chart(ChartLeft(), kHeaderHeight, ChartWidth(), height() - kHeaderHeight);
    // The painting order is rows, then bars clipped to the chart, then the header, then the date
    // lines on top of everything.
    paintRows(painter, body);
    if (hasDates_) {
        painter.save();
        painter.setClipRect(chart);
        paintBars(painter, chart);
        painter.restore();
    }
    paintHeader(painter);
    if (hasDates_) {
        // Over the header too: the position's handle stands on its lower edge.
        painter.setClipRect(QRect(ChartLeft(), 0, ChartWidth(), height()));
        paintDateLines(painter);
    }
}

void TGanttChart::paintRows(QPainter& painter, const QRect& body) const {
    const int first = firstRow();
    // One row more than fits whole, so a partly shown last row is still drawn.
    const int last = std::min(static_cast<int>(rows_.size()), first + body.height() / kRowHeight + 1);
    const QFontMetrics metrics = painter.fontMetrics();
    for (int row = first; row < last; ++row) {
        const int top = body.top() + (row - first) * kRowHeight;
        const TGanttRow& each = rows_[static_cast<std::size_t>(row)];
        const QRect band(body.left(), top, body.width(), kRowHeight);
        // The selected row's colour takes the place of the odd-row band.
        if (static_cast<int>(each.Index) == selected_)
            painter.fillRect(band, kSelectedColour);
        else if (row % 2 == 1)
            painter.fillRect(band, kBandColour);
        // Objects the 3D view hides are listed in grey.
        painter.setPen(each.Visible ? palette().color(QPalette::Text) : kHiddenTextColour);
        const auto texts = GanttColumnTexts(each);
        int left = 0;
        for (std::size_t column = 0; column < kGanttColumnCount; ++column) {
            const int width = columnWidths_[column];
            const QRect cell(left + kCellPadding, top, width - 2 * kCellPadding, kRowHeight);
            const Qt::Alignment align =
                Qt::AlignVCenter | (kGanttColumns[column].AlignRight ? Qt::AlignRight : Qt::AlignLeft);
            // Text is elided to fit the padded cell, so a long name ends in an ellipsis instead of
            // running into the next column.
            painter.drawText(cell, static_cast<int>(align),
                             metrics.elidedText(texts[column], Qt::ElideRight, cell.width()));
            left += width;
        }
    }
    // The columns' rules, and a firmer one where the chart begins.
    painter.setPen(kGridColour);
    int left = 0;
    // Draws no rule after the last column.
    for (std::size_t column = 0; column + 1 < kGanttColumnCount; ++column) {
        left += columnWidths_[column];
        painter.drawLine(left, 0, left, height());
    }
    painter.setPen(kRuleColour);
    painter.drawLine(ChartLeft() - 1, 0, ChartLeft() - 1, height());
}

void TGanttChart::paintBars(QPainter& painter, const QRect& chart) const {
    // GanttPixelOfDate gives a fractional offset within the chart; xOf adds the chart's left edge
    // to it.
    const auto xOf = [&](TDateTime date) { return chart.left() + GanttPixelOfDate(view_, date); };
    // Month rules behind the bars, at each month's first day.
    const std::vector<TMonthTick> ticks = MonthTicks(GanttVisibleAxis(view_, chart.width()), kTickSpacing);
    painter.setPen(kGridColour);
    for (const TMonthTick& tick : ticks) {
        const int x = static_cast<int>(std::floor(xOf(tick.Date)));
        painter.drawLine(x, chart.top(), x, chart.bottom());
    }

    const int first = firstRow();
    const int last = std::min(static_cast<int>(rows_.size()), first + chart.height() / kRowHeight + 1);
    // 0 means there is no status date; otherwise the forecast begins on the day after the status
    // day, so 100.6 gives 101.
    const TDateTime forecastFrom = statusDate_ != 0 ? std::floor(statusDate_) + 1 : 0;
    for (int row = first; row < last; ++row) {
        const TGanttRow& each = rows_[static_cast<std::size_t>(row)];
        const int top = chart.top() + (row - first) * kRowHeight;
        // Planned bars are inset 3 pixels from the row and actual bars 7, so the actual bar sits
        // inside the planned outline.
        const auto span = [&](TDateTime from, TDateTime to, int inset) {
            const double left = xOf(from);
            const double right = std::max(xOf(to), left + 2); // a short bar still shows
            return QRectF(left, top + inset, right - left, kRowHeight - 2 * inset);
        };
        // A planned bar is drawn only when both planned dates are non-zero.
        if (each.PlannedStart != 0 && each.PlannedEnd != 0) {
            const auto [from, to] = barDays(each.PlannedStart, each.PlannedEnd);
            painter.setPen(kPlannedEdge);
            painter.setBrush(kPlannedFill);
            // The half-pixel inset keeps the 1-pixel pen inside the rectangle.
            painter.drawRect(span(from, to, 3).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (each.Bar.Start == 0 || each.Bar.End == 0) continue;
        const auto [from, to] = barDays(each.Bar.Start, each.Bar.End);
        // What lies past the status date is forecast: lighter, with a dashed edge.
        const TDateTime split =
            each.Bar.Forecast && forecastFrom != 0 ? std::clamp(forecastFrom, from, to) : to;
        painter.setPen(QPen(stateEdge(each.State.State), 1));
        if (split > from) {
            painter.setBrush(stateBrush(each.State.State, false));
            painter.drawRect(span(from, split, 7).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (to > split) {
            painter.setPen(QPen(stateEdge(each.State.State), 1, Qt::DashLine));
            painter.setBrush(stateBrush(each.State.State, true));
            painter.drawRect(span(split, to, 7).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    // Clears the brush because the painter goes on to paint the header and the date lines.
    painter.setBrush(Qt::NoBrush);
}

void TGanttChart::paintDateLines(QPainter& painter) const {
    if (statusDate_ != 0) {
        // Progress is reported up to the end of the status day.
        const int x =
            ChartLeft() + static_cast<int>(std::floor(GanttPixelOfDate(view_, std::floor(statusDate_) + 1)));
        painter.setPen(QPen(kStatusLineColour, 1, Qt::DashLine));
        painter.drawLine(x, kHeaderHeight, x, height());
    }
    const int x = PositionLineX();
    if (x < 0) return;
    painter.setPen(QPen(kPositionLineColour, 2));
    // The line starts 6 pixels into the header so that it meets the handle.
    painter.drawLine(x, kHeaderHeight - 6, x, height());
    // A handle on the header's edge: the line can be taken anywhere, and this says so.
    QPainterPath handle;
    // A downward triangle 10 pixels wide, from kHeaderHeight - 8 to kHeaderHeight - 2;
    // antialiasing is turned on only while it is filled.
    handle.moveTo(x - 5, kHeaderHeight - 8);
    handle.lineTo(x + 5, kHeaderHeight - 8);
    handle.lineTo(x, kHeaderHeight - 2);
    handle.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(handle, kPositionLineColour);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void TGanttChart::paintHeader(QPainter& painter) const {
    // The fill stops one pixel short of the header's height, which is left for the rule below it.
    painter.fillRect(QRect(0, 0, width(), kHeaderHeight - 1), kHeaderColour);
    painter.setPen(palette().color(QPalette::Text));
    int left = 0;
    for (std::size_t column = 0; column < kGanttColumnCount; ++column) {
        const QRect cell(left + kCellPadding, 0, columnWidths_[column] - 2 * kCellPadding, kHeaderHeight);
        const Qt::Alignment align =
            Qt::AlignVCenter | (kGanttColumns[column].AlignRight ? Qt::AlignRight : Qt::AlignLeft);
        painter.drawText(cell, static_cast<int>(align), QString::fromUtf8(kGanttColumns[column].Title));
        left += columnWidths_[column];
    }
    painter.setPen(kRuleColour);
    painter.drawLine(0, kHeaderHeight - 1, width(), kHeaderHeight - 1);
    painter.drawLine(ChartLeft() - 1, 0, ChartLeft() - 1, kHeaderHeight);
    // Without dates the header shows only the column titles.
    if (!hasDates_) return;

    painter.save();
    painter.setClipRect(QRect(ChartLeft(), 0, ChartWidth(), kHeaderHeight));
    const std::vector<TMonthTick> ticks = MonthTicks(GanttVisibleAxis(view_, ChartWidth()), kTickSpacing);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int x = ChartLeft() + static_cast<int>(std::floor(GanttPixelOfDate(view_, ticks[i].Date)));
        // Each label may use the space up to the next tick, or up to the chart's right edge for
        // the last tick.
        const int next =
            i + 1 < ticks.size()
                ? ChartLeft() + static_cast<int>(std::floor(GanttPixelOfDate(view_, ticks[i + 1].Date)))
                : ChartLeft() + ChartWidth();
        painter.setPen(kRuleColour);
        // A year's first month gets a full-height tick and a bold label; other months get a
        // half-height tick.
        painter.drawLine(x, ticks[i].StartsYear ? 0 : kHeaderHeight / 2, x, kHeaderHeight - 1);
        QFont font = painter.font();
        font.setBold(ticks[i].StartsYear);
        painter.setFont(font);
        // A label cut by the chart's edge reads as another month: left out.
        const QString label = QString::fromStdString(ticks[i].Label);
        if (x + 3 + painter.fontMetrics().horizontalAdvance(label) > next) continue;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(x + 3, 0, next - x - 3, kHeaderHeight - 2), Qt::AlignVCenter | Qt::AlignLeft,
                         label);
    }
    // Restores the clip and the font that the loop changed.
    painter.restore();
}
