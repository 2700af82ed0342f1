#include "TimeStrip.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ObjectState4D.h"
#include "T3DObject.h"
#include "TextFormats.h"
#include "Tint4D.h"

namespace {

// Month ticks closer than this lose every other one (MonthTicks thins them), so a month's label
// ("jan", the year) fits before the next tick.
constexpr int kTickSpacingPx = 30;
// The histogram's tallest column leaves this much of the strip above it.
constexpr int kHistogramHeadroom = 6;
constexpr int kHandleHalfWidth = 5;
constexpr int kHandleHeight = 7;

// The legend's look: a dark translucent band over the view, light text.
const QColor kBackground(0, 0, 0, 170);
const QColor kMonthTick(255, 255, 255, 110);
const QColor kYearTick(255, 255, 255, 170);
const QColor kMonthText(210, 210, 210);
const QColor kYearText(255, 255, 255);
const QColor kTextShadow(0, 0, 0, 200);
const QColor kStatusColour(kTimeStripStatusRgb);
const QColor kMarkerColour(kTimeStripMarkerRgb);
const QColor kMarkerShadow(0, 0, 0, 170);
const QColor kLabelBox(20, 20, 20, 220);

QColor histogramColour() {
    return QColor::fromRgbF(kInExecutionTint.R, kInExecutionTint.G, kInExecutionTint.B, 0.6f);
}

QFont fontOfSize(const QFont& base, int pixels, bool bold = false) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A dark shadow keeps small text readable over the amber columns.
void drawShadowedText(QPainter& painter, const QRect& box, int flags, const QString& text,
                      const QColor& colour) {
    painter.setPen(kTextShadow);
    painter.drawText(box.translated(1, 1), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

// The same day, whatever the time of day.
bool sameDay(TDateTime a, TDateTime b) {
    return std::floor(a) == std::floor(b);
}

bool datedByThe4DView(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate,
                      TDateTime statusDate) {
    return std::any_of(objects.begin(), objects.end(), [&](const auto& object) {
        if (!object) return false;
        const TWorkDates work = WorkDates4D(*object, referenceDate, statusDate);
        return work.Start != 0 || work.End != 0;
    });
}

} // namespace

TTimeStrip::TTimeStrip(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kTimeStripHeight);
    // Focus on a click only: the arrows then step, and tabbing through the window skips the strip.
    setFocusPolicy(Qt::ClickFocus);
}

QSize TTimeStrip::sizeHint() const {
    return {800, kTimeStripHeight};
}

QSize TTimeStrip::minimumSizeHint() const {
    return {4 * kTimeStripSideMargin, kTimeStripHeight};
}

void TTimeStrip::SetSchedule(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate,
                             TDateTime statusDate) {
    hasSchedule_ = datedByThe4DView(objects, referenceDate, statusDate);
    range_ = TimeAxisRange(objects, referenceDate, statusDate);
    statusDate_ = statusDate;
    byDay_ =
        hasSchedule_ ? WorkInExecutionByDay(objects, referenceDate, statusDate, range_) : std::vector<int>{};
    layoutWidth_ = -1;
    update();
}

void TTimeStrip::Clear() {
    hasSchedule_ = false;
    range_ = {};
    statusDate_ = 0;
    byDay_.clear();
    layoutWidth_ = -1;
    dragging_ = false;
    update();
}

void TTimeStrip::SetPosition(TDateTime date) {
    const bool moved = !sameDay(date, position_);
    position_ = date;
    if (moved) update();
}

TTimeAxis TTimeStrip::Axis() const {
    return {range_, kTimeStripSideMargin, width() - 1 - kTimeStripSideMargin};
}

void TTimeStrip::refreshLayout() {
    if (layoutWidth_ == width()) return;
    layoutWidth_ = width();
    if (!hasSchedule_) {
        columns_ = {};
        ticks_.clear();
        labels_.clear();
        return;
    }
    const TTimeAxis axis = Axis();
    columns_ = WorkLoadColumns(axis, byDay_);
    ticks_ = MonthTicks(axis, kTickSpacingPx);
    labels_.clear();

    // A label only where it fits before the next tick and inside the strip. When the first one
    // ("abr 2015") does not, its year alone still says where the strip starts.
    const int bottom = height() - 1;
    for (std::size_t i = 0; i < ticks_.size(); ++i) {
        const TMonthTick& tick = ticks_[i];
        const int left = tick.Pixel + 3;
        const int room = (i + 1 < ticks_.size() ? ticks_[i + 1].Pixel : width()) - left - 2;
        std::vector<TTickLabel> choices = {{{}, QString::fromStdString(tick.Label), tick.StartsYear}};
        if (i == 0 && !tick.StartsYear) {
            int year = 0, month = 0, dayOfMonth = 0;
            DecodeDate(tick.Date, year, month, dayOfMonth);
            choices.push_back({{}, QString::number(year), true});
        }
        for (TTickLabel& choice : choices) {
            const int textWidth =
                QFontMetrics(fontOfSize(font(), 10, choice.Year)).horizontalAdvance(choice.Text);
            if (textWidth > room) continue;
            choice.Box = QRect(left, bottom - 13, textWidth + 1, 13);
            labels_.push_back(choice);
            break;
        }
    }
}

void TTimeStrip::resizeEvent(QResizeEvent* event) {
    layoutWidth_ = -1;
    QWidget::resizeEvent(event);
}

void TTimeStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) layoutWidth_ = -1; // the labels' widths change
    QWidget::changeEvent(event);
}

// ---- Picking ----

void TTimeStrip::pick(TDateTime day) {
    if (day == lastPicked_) return;
    lastPicked_ = day;
    emit PositionPicked(day);
}

void TTimeStrip::pickAt(int x) {
    pick(DateAtPixel(Axis(), x));
}

void TTimeStrip::mousePressEvent(QMouseEvent* event) {
    if (!hasSchedule_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    dragging_ = true;
    lastPicked_ = std::floor(position_);
    pickAt(event->position().toPoint().x());
}

void TTimeStrip::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    pickAt(event->position().toPoint().x());
}

void TTimeStrip::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The release may come without a move to its point: the day there is the last one picked.
    pickAt(event->position().toPoint().x());
    dragging_ = false;
}

void TTimeStrip::keyPressEvent(QKeyEvent* event) {
    if (!hasSchedule_) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        emit StepAsked(-1);
        break;
    case Qt::Key_Right:
        emit StepAsked(+1);
        break;
    case Qt::Key_Home:
    case Qt::Key_End: {
        const TTimeAxis axis = Axis();
        lastPicked_ = std::floor(position_);
        pick(event->key() == Qt::Key_Home ? DateAtPixel(axis, axis.Left) : DateAtPixel(axis, axis.Right));
        break;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

// ---- Painting ----

void TTimeStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (!hasSchedule_) {
        paintEmpty(painter);
        return;
    }
    refreshLayout();
    const TTimeAxis axis = Axis();
    paintHistogram(painter, axis);
    paintTicks(painter);
    paintStatus(painter, axis);
    paintMarker(painter, axis);
}

void TTimeStrip::paintEmpty(QPainter& painter) {
    painter.setFont(fontOfSize(font(), 12));
    painter.setPen(kMonthText);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Sem cronograma"));
}

void TTimeStrip::paintHistogram(QPainter& painter, const TTimeAxis& axis) {
    if (columns_.Peak <= 0) return;
    const int tallest = height() - kHistogramHeadroom;
    auto heightOf = [&](int count) {
        return static_cast<int>(std::lround(static_cast<double>(count) * tallest / columns_.Peak));
    };
    // Neighbouring columns of one height are one rectangle: a few dozen fills, not one per pixel.
    const int columns = static_cast<int>(columns_.Counts.size());
    for (int start = 0; start < columns;) {
        const int h = heightOf(columns_.Counts[static_cast<std::size_t>(start)]);
        int end = start + 1;
        while (end < columns && heightOf(columns_.Counts[static_cast<std::size_t>(end)]) == h)
            ++end;
        if (h > 0) painter.fillRect(axis.Left + start, height() - h, end - start, h, histogramColour());
        start = end;
    }
}

void TTimeStrip::paintTicks(QPainter& painter) {
    const int bottom = height() - 1;
    for (const TMonthTick& tick : ticks_) {
        painter.setPen(tick.StartsYear ? kYearTick : kMonthTick);
        painter.drawLine(tick.Pixel, tick.StartsYear ? bottom - 26 : bottom - 6, tick.Pixel, bottom);
    }
    for (const TTickLabel& label : labels_) {
        painter.setFont(fontOfSize(font(), 10, label.Year));
        drawShadowedText(painter, label.Box, Qt::AlignLeft | Qt::AlignBottom, label.Text,
                         label.Year ? kYearText : kMonthText);
    }
}

void TTimeStrip::paintStatus(QPainter& painter, const TTimeAxis& axis) {
    // Before the first start or after the last end the status date has no place on the strip;
    // clamping it to an end would pass for a date the schedule holds.
    if (statusDate_ == 0 || std::floor(statusDate_) < std::floor(range_.First) ||
        std::floor(statusDate_) > std::floor(range_.Last))
        return;
    const int x = PixelOfDate(axis, statusDate_);
    QPen dashed(kStatusColour);
    dashed.setWidth(1);
    dashed.setDashPattern({3, 2});
    painter.setPen(dashed);
    painter.drawLine(x, 0, x, height() - 1);

    const QString text = QStringLiteral("status");
    const QFont statusFont = fontOfSize(font(), 9);
    const int textWidth = QFontMetrics(statusFont).horizontalAdvance(text);
    const int left = x + 3 + textWidth <= width() - 2 ? x + 3 : x - 3 - textWidth;
    painter.setFont(statusFont);
    drawShadowedText(painter, QRect(left, 16, textWidth + 1, 11), Qt::AlignLeft | Qt::AlignVCenter, text,
                     kStatusColour);
}

void TTimeStrip::paintMarker(QPainter& painter, const TTimeAxis& axis) {
    const int x = PixelOfDate(axis, position_);
    // A dark edge on both sides keeps the line visible over the amber columns and the ticks.
    painter.fillRect(x - 1, 0, 3, height(), kMarkerShadow);
    painter.fillRect(x, 0, 1, height(), kMarkerColour);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath handle;
    handle.moveTo(x + 0.5 - kHandleHalfWidth, 0);
    handle.lineTo(x + 0.5 + kHandleHalfWidth, 0);
    handle.lineTo(x + 0.5, kHandleHeight);
    handle.closeSubpath();
    painter.setPen(QPen(kMarkerShadow, 1));
    painter.setBrush(kMarkerColour);
    painter.drawPath(handle);
    painter.restore();

    // The date beside the line, on the side with room, never past either end of the strip.
    const QString text = QString::fromStdString(FormatDate(position_));
    const QFont labelFont = fontOfSize(font(), 11);
    const int boxWidth = QFontMetrics(labelFont).horizontalAdvance(text) + 6;
    const int gap = kHandleHalfWidth + 2;
    int left = x + gap + boxWidth <= width() ? x + gap : x - gap - boxWidth;
    left = std::clamp(left, 0, std::max(0, width() - boxWidth));
    const QRect box(left, 1, boxWidth, 14);
    painter.fillRect(box, kLabelBox);
    painter.setFont(labelFont);
    painter.setPen(kMarkerColour);
    painter.drawText(box, Qt::AlignCenter, text);
}
