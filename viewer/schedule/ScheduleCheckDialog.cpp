/*
 * Shows the schedule check's text read-only and lets the planner save the template lines to a CSV
 * file. The constructor keeps its own copy of the lines and enables the save button only when
 * there are some. BitBtn1Click asks for a path and refuses the schedule file through
 * TemplateLinesTargetProblem. It then writes the bytes whole with SaveBytesWhole and reports the
 * outcome in a message.
 */
#include "ScheduleCheckDialog.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "Dialogs.h"
#include "SafeSave.h"

namespace {

const QString kCaption = QStringLiteral("KALDRO: Divare Dinâmico");
const QString kSaved = QStringLiteral("KALDRO INFORMA:\r\rArquivo salvado com sucesso!");
const QString kFailed = QStringLiteral("KALDRO INFORMA:\r\rFalha ao salvar as linhas modelo!");
const QString kIsSchedule = QStringLiteral(
    "KALDRO INFORMA:\r\rAs linhas modelo não são gravadas no próprio cronograma: escolha outro "
    "arquivo e copie as linhas para o cronograma.");

} // namespace

QString TemplateLinesTargetProblem(const QString& path, const QString& schedulePath) {
    const QFileInfo target(path), schedule(schedulePath);
    // Canonical paths, which follow links, exist only for existing files, so they are compared
    // only when both files exist. Otherwise the absolute paths are compared, and a file not yet
    // created matches the schedule only by having the same name.
    const bool same = schedule.exists() && target.exists()
                          ? target.canonicalFilePath() == schedule.canonicalFilePath()
                          : target.absoluteFilePath() == schedule.absoluteFilePath();
    return same ? kIsSchedule : QString();
}

TFVerificaCronograma::TFVerificaCronograma(const TScheduleCheck& check, QString schedulePath, QWidget* parent)
    : QDialog(parent), templateLines_(check.TemplateLines), schedulePath_(std::move(schedulePath)) {
    setObjectName(QStringLiteral("FVerificaCronograma"));
    setWindowTitle(QStringLiteral("Verificar Cronograma"));
    resize(560, 380);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(QString::fromStdString(check.Text));
    BitBtn1 = new QPushButton(QStringLiteral("Gravar Linhas Modelo..."), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // When every object already has a line there is nothing to write, so the button stays
    // disabled.
    BitBtn1->setEnabled(!templateLines_.empty());
    BitBtn1->setToolTip(
        QStringLiteral("Grava em um arquivo novo uma linha modelo para cada objeto sem linha no cronograma"));
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &TFVerificaCronograma::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
}

void TFVerificaCronograma::BitBtn1Click() {
    const QString path = Dialogs().AskSaveFileName(
        QStringLiteral("Gravar Linhas Modelo"), kTemplateLinesDefaultName, QStringLiteral("csv"),
        QStringLiteral("Cronogramas (*.csv);;Todos os arquivos (*)"));
    // An empty path means the file dialog was cancelled: nothing is written and no message is
    // shown.
    if (path.isEmpty()) return;
    const QString problem = TemplateLinesTargetProblem(path, schedulePath_);
    if (!problem.isEmpty()) {
        Dialogs().ShowMessage(problem, kCaption);
        return;
    }
    // The lines are written byte for byte as the std::string holds them, with no conversion of
    // their encoding.
    const QByteArray bytes(templateLines_.data(), static_cast<qsizetype>(templateLines_.size()));
    Dialogs().ShowMessage(SaveBytesWhole(path, bytes) ? kSaved : kFailed, kCaption);
}
