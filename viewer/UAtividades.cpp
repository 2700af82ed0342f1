#include "UAtividades.h"

#include <QLabel>
#include <QStyle>

#include "ActivitiesReport.h"
#include "Dialogs.h"
#include "DisplayTexts.h"
#include "SafeSave.h"
#include "SchedulePosition.h"
#include "T3DModel.h"
#include "UGrafico3DD.h"

namespace {

const QString kReportDefaultName = QStringLiteral("KALDRO_Relat100");
const QString kReportFilter = QStringLiteral("Arquivos de Textos (*.txt)");
const QString kReportSaved = QStringLiteral("KALDRO INFORMA:\r\rArquivo salvado com sucesso!");
const QString kReportFailed = QStringLiteral("KALDRO INFORMA:\r\rFalha ao salvar este relatório!");

} // namespace

TFAtividades::TFAtividades(TFGrafico3DD& owner) : QDialog(&owner), owner_(owner) {
    setupUi(this);
    // Fixed border, a caption without buttons: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(370, 290);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    DateTimePicker1->setDateRange(QDateFromDateTime(FirstSchedulePosition()),
                                  QDateFromDateTime(LastSchedulePosition()));

    connect(BitBtn1, &QAbstractButton::clicked, this, &TFAtividades::BitBtn1Click);
    connect(BitBtn2, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFAtividades::Memo1Change);
    connect(DateTimePicker1, &TDateField::dateChanged, this, &TFAtividades::DateTimePicker1Change);
}

void TFAtividades::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFAtividades::FormShow() {
    DateTimePicker1->setDate(QDateFromDateTime(owner_.ReportDate));
    buildReport();
}

void TFAtividades::buildReport() {
    static const std::vector<std::unique_ptr<T3DObject>> noObjects;
    const auto& objects = owner_.Model ? owner_.Model->Objects : noObjects;
    const TDateTime today = DateTimeFromQDate(QDate::currentDate());
    Memo1->setPlainText(ReportMemoText(BuildActivitiesReport(objects, owner_.ReportDate, owner_.ReferenceDate,
                                                             owner_.Label3->text(), today)));
}

void TFAtividades::DateTimePicker1Change(QDate date) {
    // The field's date is the schedule position: the window's label follows, then the text.
    owner_.SetSchedulePosition(DateTimeFromQDate(date));
    buildReport();
}

void TFAtividades::BitBtn1Click() {
    BitBtn1->setEnabled(false);
    const QString path = Dialogs().AskSaveFileName(QStringLiteral("Salvar Relatório"), kReportDefaultName,
                                                   QStringLiteral("txt"), kReportFilter);
    if (path.isEmpty()) {
        BitBtn1->setEnabled(true);
        return;
    }
    if (!SaveBytesWhole(path, ReportFileBytes(Memo1->toPlainText()))) {
        Dialogs().ShowMessage(kReportFailed, kApplicationTitle);
        BitBtn1->setEnabled(true);
        return;
    }
    Dialogs().ShowMessage(kReportSaved, kApplicationTitle);
}

void TFAtividades::Memo1Change() {
    if (!BitBtn1->isEnabled()) BitBtn1->setEnabled(true);
}
