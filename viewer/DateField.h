// A date field that keeps the date as typed: "dd/mm/yyyy" under an input mask, read whole when the
// planner presses Enter or leaves the field. A date that does not exist is refused with a message
// and the field shows its date again; nothing is ever moved to a nearby day. The arrow keys step
// one day; the button at its end opens a calendar.
#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

class TDateField : public QLineEdit {
    Q_OBJECT

  public:
    explicit TDateField(QWidget* parent = nullptr);

    QDate date() const { return date_; }
    // Shows date without a signal.
    void setDate(QDate date);
    void setDateRange(QDate minimum, QDate maximum);
    QDate minimumDate() const { return minimum_; }
    QDate maximumDate() const { return maximum_; }

    // Reads the text: a valid new date is taken and signalled, a refused one is said and undone.
    // False when it refused one.
    bool Commit();

  signals:
    // A date the planner chose (typed, stepped or picked); never one set by setDate.
    void dateChanged(QDate date);
    // Enter was pressed and the text read: taken true unless the date was refused.
    void entered(bool taken);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void choose(QDate date);
    void showCalendar();

    QDate date_;
    QDate minimum_{1900, 1, 1};
    QDate maximum_{9999, 12, 31};
    bool saying_ = false; // a refusal's message box takes the focus: no second commit meanwhile
};
