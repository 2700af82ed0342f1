/*
 * Builds the video dialog's fields from DefaultVideoRequest, lays them out and keeps a summary
 * line under them current as the dates, the step and the seconds change. Request reads the fields'
 * committed values, while typedRequest puts in the dates as typed so far, so the summary follows
 * typing before a date is committed. tryAccept commits both date fields, settles the spin box's
 * text and closes only when VideoRequestProblem returns an empty text; otherwise the problem is
 * shown through Dialogs and the dialog stays open.
 */
#include "VideoDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "DateField.h"
#include "Dialogs.h"
#include "DisplayTexts.h"
#include "SchedulePosition.h"
#include "VideoRequestRules.h"

namespace {

// Paired by index with kVideoSteps when StepBox is filled; a count mismatch stops the build.
const char* const kStepNames[] = {"Diário", "Decenal", "Quinzenal", "Mensal"};
static_assert(std::size(kStepNames) == kVideoSteps.size());

// In TVideoView's order.
const char* const kViewNames[] = {"Vista atual", "Vista Inicial", "Geral 1 (Montante)", "Geral 2 (Jusante)",
                                  "Geral 3 (Montante)"};

// Each date field is bounded by the schedule's first and last positions and opens on the given
// date.
TDateField* dateField(const QString& name, TDateTime date, QWidget* parent) {
    auto* field = new TDateField(parent);
    field->setObjectName(name);
    field->setDateRange(QDateFromDateTime(FirstSchedulePosition()),
                        QDateFromDateTime(LastSchedulePosition()));
    field->setDate(QDateFromDateTime(date));
    return field;
}

// Reads the field's text rather than its date, so a date typed but not yet committed counts; any
// text ReadTypedDate does not call Valid gives no date.
std::optional<TDateTime> typedDate(const TDateField& field) {
    TDateTime date = 0;
    if (ReadTypedDate(field.text(), date) != TTypedDate::Valid) return std::nullopt;
    return date;
}

} // namespace

TVideoDialog::TVideoDialog(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate,
                           TDateTime statusDate, int stepDays, QSize viewSize, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FVideo4D"));
    setWindowTitle(QStringLiteral("Gravar Vídeo 4D"));
    const TVideoRequest defaults = DefaultVideoRequest(objects, referenceDate, statusDate, stepDays);

    FirstDate = dateField(QStringLiteral("FirstDate"), defaults.First, this);
    LastDate = dateField(QStringLiteral("LastDate"), defaults.Last, this);

    StepBox = new QComboBox(this);
    StepBox->setObjectName(QStringLiteral("StepBox"));
    for (std::size_t i = 0; i < kVideoSteps.size(); ++i)
        StepBox->addItem(QString::fromUtf8(kStepNames[i]), kVideoSteps[i]);
    // findData gives -1 when the default step is not one of kVideoSteps, and setCurrentIndex(-1)
    // leaves the box with no current item.
    StepBox->setCurrentIndex(StepBox->findData(defaults.StepDays));

    SecondsBox = new QDoubleSpinBox(this);
    SecondsBox->setObjectName(QStringLiteral("SecondsBox"));
    SecondsBox->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)); // "1,00" whatever the machine's
    SecondsBox->setDecimals(2);
    SecondsBox->setRange(kMinSecondsPerStep, kMaxSecondsPerStep);
    SecondsBox->setSingleStep(0.5);
    SecondsBox->setValue(defaults.SecondsPerStep);

    SizeBox = new QComboBox(this);
    SizeBox->setObjectName(QStringLiteral("SizeBox"));
    // The view's own size comes first, made even by EvenVideoSize; when it equals one of the fixed
    // sizes, findData below returns this first item, not the fixed one.
    SizeBox->addItem(ViewSizeText(viewSize), EvenVideoSize(viewSize));
    for (QSize size : {kVideoSizeHd, kVideoSizeFullHd})
        SizeBox->addItem(VideoSizeText(size), size);
    SizeBox->setCurrentIndex(SizeBox->findData(defaults.Size));

    ViewBox = new QComboBox(this);
    ViewBox->setObjectName(QStringLiteral("ViewBox"));
    for (const char* name : kViewNames)
        ViewBox->addItem(QString::fromUtf8(name));
    // The index is used as the TVideoView value, which holds only while kViewNames keeps that
    // enum's order; Request casts the index back the same way.
    ViewBox->setCurrentIndex(static_cast<int>(defaults.View));

    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));

    RecordButton = new QPushButton(QStringLiteral("Gravar..."), this);
    RecordButton->setObjectName(QStringLiteral("RecordButton"));
    RecordButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancelar"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Primeira data:"), FirstDate);
    fields->addRow(QStringLiteral("Última data:"), LastDate);
    fields->addRow(QStringLiteral("Passo:"), StepBox);
    fields->addRow(QStringLiteral("Segundos por passo:"), SecondsBox);
    fields->addRow(QStringLiteral("Tamanho:"), SizeBox);
    fields->addRow(QStringLiteral("Vista:"), ViewBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RecordButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Summary);
    layout->addLayout(buttons);
    // SetFixedSize keeps the dialog at its layout's size hint, so a longer summary text grows the
    // dialog instead of being cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // As in the status date dialog: the buttons take no focus, so leaving a field for them does not
    // read a half-typed date before "Cancelar"; "Gravar..." and Enter in a field read it.
    for (QPushButton* button : {RecordButton, CancelButton})
        button->setFocusPolicy(Qt::NoFocus);
    connect(RecordButton, &QPushButton::clicked, this, &TVideoDialog::tryAccept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    for (TDateField* field : {FirstDate, LastDate}) {
        // Enter in a date field reports whether the field took its text; only a taken date goes on
        // to tryAccept.
        connect(field, &TDateField::entered, this, [this](bool taken) {
            if (taken) tryAccept();
        });
        // textChanged fires on each keystroke, so the summary tracks the dates while they are
        // still being typed.
        connect(field, &QLineEdit::textChanged, this, &TVideoDialog::showSummary);
    }
    connect(StepBox, &QComboBox::currentIndexChanged, this, &TVideoDialog::showSummary);
    connect(SecondsBox, &QDoubleSpinBox::valueChanged, this, &TVideoDialog::showSummary);
    // Fills the summary for the default request before the dialog is first shown.
    showSummary();
}

// The dates are the fields' committed dates: after tryAccept's Commit calls they match the text,
// before that they may lag behind it.
TVideoRequest TVideoDialog::Request() const {
    TVideoRequest request;
    request.First = DateTimeFromQDate(FirstDate->date());
    request.Last = DateTimeFromQDate(LastDate->date());
    request.StepDays = StepBox->currentData().toInt();
    request.SecondsPerStep = SecondsBox->value();
    request.Size = SizeBox->currentData().toSize();
    request.View = static_cast<TVideoView>(ViewBox->currentIndex());
    return request;
}

std::optional<TVideoRequest> TVideoDialog::typedRequest() const {
    const std::optional<TDateTime> first = typedDate(*FirstDate), last = typedDate(*LastDate);
    if (!first || !last) return std::nullopt;
    TVideoRequest request = Request();
    request.First = *first;
    request.Last = *last;
    return request;
}

void TVideoDialog::showSummary() {
    const std::optional<TVideoRequest> request = typedRequest();
    Summary->setText(request ? VideoSummaryText(*request)
                             : QStringLiteral("Digite as datas como dd/mm/aaaa."));
}

void TVideoDialog::tryAccept() {
    // One refusal at a time: a refused first date is said and the last is not read.
    if (!FirstDate->Commit() || !LastDate->Commit()) return;
    // Makes a typed but unconfirmed seconds value the spin box's value before Request reads it.
    SecondsBox->interpretText();
    const QString problem = VideoRequestProblem(Request());
    if (!problem.isEmpty()) {
        // Returning without accept keeps the dialog open with every field as typed, so the planner
        // can correct it.
        Dialogs().ShowMessage(problem, kApplicationTitle);
        return;
    }
    accept();
}
