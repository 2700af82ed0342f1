// "Data de Status...": the day up to which the schedule reports progress. The schedule's own is its
// latest actual date; the planner may look at the works from another, which the window remembers
// for the site (never in the schedule file).
#pragma once

#include <QDialog>

#include "Values.h"

class QLabel;
class QPushButton;
class TDateField;

class TFDataStatus : public QDialog {
    Q_OBJECT

  public:
    // current: the status date in use; scheduleOwn: the schedule's own (0 when it has none).
    TFDataStatus(TDateTime current, TDateTime scheduleOwn, QWidget* parent);

    TDateField* DateTimePicker1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "Usar a do Cronograma"
    QPushButton* BitBtn2 = nullptr; // "OK"
    QPushButton* BitBtn3 = nullptr; // "Cancelar"

    // The planner's choice once accepted: 0 for the schedule's own.
    TDateTime Chosen() const;

  private:
    TDateTime scheduleOwn_;
};
