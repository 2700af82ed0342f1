#include "DateField.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include "Dialogs.h"
#include "DisplayTexts.h"
#include "SchedulePosition.h"

namespace {

const QString kFormat = QStringLiteral("dd/MM/yyyy");

// A small calendar page: the field's button.
QIcon calendarGlyph() {
    QPixmap page(16, 16);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 13, 12);
    painter.fillRect(2, 3, 12, 3, QColor(200, 60, 50));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            painter.fillRect(3 + column * 3, 7 + row * 2, 2, 1, QColor(60, 60, 60));
    return QIcon(page);
}

} // namespace

TDateField::TDateField(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("00/00/0000;_"));
    QAction* calendar = addAction(calendarGlyph(), QLineEdit::TrailingPosition);
    calendar->setToolTip(QStringLiteral("Calendário"));
    connect(calendar, &QAction::triggered, this, &TDateField::showCalendar);
}

void TDateField::setDate(QDate date) {
    date_ = date;
    setText(date.toString(kFormat));
}

void TDateField::setDateRange(QDate minimum, QDate maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

bool TDateField::Commit() {
    if (saying_) return false;
    TDateTime typed = 0;
    const TTypedDate reading = ReadTypedDate(text(), typed);
    const QDate date = reading == TTypedDate::Valid ? QDateFromDateTime(typed) : QDate();
    if (date.isValid() && date >= minimum_ && date <= maximum_) {
        choose(date);
        return true;
    }
    if (text() == date_.toString(kFormat)) return true;
    const QString problem =
        TypedDateProblem(reading == TTypedDate::Valid ? TTypedDate::OutOfRange : reading, text(),
                         DateTimeFromQDate(minimum_), DateTimeFromQDate(maximum_));
    saying_ = true;
    setText(date_.toString(kFormat)); // undone before the box, so nothing reads the refused text
    Dialogs().ShowMessage(problem, kApplicationTitle);
    saying_ = false;
    return false;
}

void TDateField::choose(QDate date) {
    setText(date.toString(kFormat));
    if (date == date_) return;
    date_ = date;
    emit dateChanged(date);
}

void TDateField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken here: Enter reads the date and must not also press the dialog's default button;
        // the dialog decides what Enter means through entered().
        event->accept();
        emit entered(Commit());
        return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // A date typed and not yet read is the one to step from.
        if (!Commit()) {
            event->accept();
            return;
        }
        const QDate next = date_.addDays(event->key() == Qt::Key_Up ? 1 : -1);
        if (next >= minimum_ && next <= maximum_) choose(next);
        event->accept();
        return;
    }
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void TDateField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Leaving the field for another control reads it; another window or the calendar coming up
    // does not (the field is taken up again where it was).
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Commit();
}

void TDateField::showCalendar() {
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)); // month and day names as the texts
    calendar->setDateRange(minimum_, maximum_);
    calendar->setSelectedDate(date_);
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](QDate date) {
        calendar->close();
        choose(date);
    });
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
}
