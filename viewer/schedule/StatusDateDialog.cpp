/*
 * Lets the planner pick the status date that the 4D simulation reads. The dialog has a date field
 * limited to the schedule position's range, a button that puts the schedule's own date in the
 * field, and OK and Cancel. It closes with accept only when the field takes the typed date,
 * whether from OK or from Enter. Chosen then returns the field's date, or 0 when that date equals
 * the schedule's own, matching SetStatusDate, where 0 goes back to the schedule's own date.
 */
#include "StatusDateDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "DateField.h"
#include "SchedulePosition.h"
#include "TextFormats.h"

TFDataStatus::TFDataStatus(TDateTime current, TDateTime scheduleOwn, QWidget* parent)
    : QDialog(parent), scheduleOwn_(scheduleOwn) {
    setObjectName(QStringLiteral("FDataStatus"));
    setWindowTitle(QStringLiteral("Data de Status"));
    auto* explanation = new QLabel(
        QStringLiteral("A data de status é o dia até o qual o cronograma informa o andamento da obra "
                       "(as datas reais). Até ela, a Simulação 4D mostra o que foi informado; depois "
                       "dela, mostra a previsão: o que não terminou segue com a duração planejada."),
        this);
    explanation->setWordWrap(true);
    DateTimePicker1 = new TDateField(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDateRange(QDateFromDateTime(FirstSchedulePosition()),
                                  QDateFromDateTime(LastSchedulePosition()));
    // The field opens on the date in force: the planner's choice when there is one, otherwise the
    // schedule's own.
    DateTimePicker1->setDate(QDateFromDateTime(current != 0 ? current : scheduleOwn));
    const QString own =
        scheduleOwn != 0 ? QString::fromStdString(FormatDate(scheduleOwn)) : QStringLiteral("nenhuma");
    BitBtn1 = new QPushButton(QStringLiteral("Usar a do Cronograma (%1)").arg(own), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Without a schedule status date there is nothing to restore, so the button is disabled and
    // its text shows "nenhuma".
    BitBtn1->setEnabled(scheduleOwn != 0);
    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("Data de status:"), this));
    dateRow->addWidget(DateTimePicker1);
    dateRow->addWidget(BitBtn1);
    dateRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(dateRow);
    layout->addLayout(buttons);
    setFixedWidth(460);

    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { DateTimePicker1->setDate(QDateFromDateTime(scheduleOwn_)); });
    // The buttons take no focus: leaving the field for them would read a half-typed date before
    // Cancel. OK reads it, and closes only on a date that is taken; so does Enter in the field.
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3})
        button->setFocusPolicy(Qt::NoFocus);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        // Commit returns false for a date the field refuses, and the dialog then stays open.
        if (DateTimePicker1->Commit()) accept();
    });
    connect(DateTimePicker1, &TDateField::entered, this, [this](bool taken) {
        if (taken) accept();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

TDateTime TFDataStatus::Chosen() const {
    const TDateTime date = DateTimeFromQDate(DateTimePicker1->date());
    // Picking the schedule's own date, by hand or with BitBtn1, yields 0, which counts as no
    // choice rather than as a chosen date.
    return date == scheduleOwn_ ? 0 : date;
}
