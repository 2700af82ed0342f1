// The report dialog TFAtividades: the activities around the schedule position in an editable text
// box, a date field that moves the position, and the save of the text. Laid out from
// resources/UAtividades.ui; the text itself comes from BuildActivitiesReport.
#pragma once

#include <QDialog>

#include "ui_UAtividades.h"

class TFGrafico3DD;

class TFAtividades : public QDialog, public Ui::FAtividades {
    Q_OBJECT

  public:
    // Reads the window's ReportDate, ReferenceDate, Model and Label3; the date field moves the
    // window's schedule position.
    explicit TFAtividades(TFGrafico3DD& owner);

    void FormShow();
    void BitBtn1Click();
    void Memo1Change();
    void DateTimePicker1Change(QDate date);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildReport();

    TFGrafico3DD& owner_;
    bool shown_ = false;
};
