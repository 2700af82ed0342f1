/*
 * Builds the Gantt window around the chart: a top bar holding the sort, the shown-only box, the
 * search, the dates' legend and the fit button, then the chart, then a detail label. SetSchedule
 * and SetPosition hand in the model list, its dates and the position. Each filter change rebuilds
 * the rows through GanttRows, but only while the window is visible; a stale flag replays the
 * rebuild when the window is next shown. The chart's clicks and position drags are re-emitted as
 * the window's own signals, and the selection drives the highlight, the scrolling and the detail
 * line.
 */
#include "GanttWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "Cp1252.h"
#include "GanttChart.h"
#include "GanttView.h"
#include "T3DObject.h"
#include "TextFormats.h"
#include "TimeAxis.h"

namespace {

const QString kTitle = QStringLiteral("Cronograma (Gantt)");
const QString kNothingSelected = QStringLiteral("Nenhum objeto selecionado");
const QString kNameSeparator = QStringLiteral(" — ");

// The sort choices in the combo box's order.
const TGanttSort kSorts[] = {TGanttSort::Start, TGanttSort::End, TGanttSort::Name};

QString dateText(TDateTime date) {
    return date == 0 ? QStringLiteral("—") : QString::fromStdString(FormatDate(date));
}

} // namespace

TGanttWindow::TGanttWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FGantt"));
    setWindowTitle(kTitle);
    resize(1100, 440);

    auto* sortLabel = new QLabel(QStringLiteral("Ordenar por:"), this);
    sort_ = new QComboBox(this);
    sort_->setObjectName(QStringLiteral("GanttSort"));
    sort_->addItems({QStringLiteral("Início"), QStringLiteral("Término"), QStringLiteral("Nome")});
    sortLabel->setBuddy(sort_);
    shownOnly_ = new QCheckBox(QStringLiteral("Somente objetos visíveis"), this);
    shownOnly_->setObjectName(QStringLiteral("GanttShownOnly"));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("GanttSearch"));
    search_->setPlaceholderText(QStringLiteral("Procurar pelo nome"));
    search_->setClearButtonEnabled(true);
    search_->setMaximumWidth(240);
    dates_ = new QLabel(this);
    dates_->setObjectName(QStringLiteral("GanttDates"));
    fit_ = new QPushButton(QStringLiteral("Ajustar"), this);
    fit_->setObjectName(QStringLiteral("GanttFit"));
    fit_->setToolTip(QStringLiteral("Mostra todo o cronograma na largura do gráfico"));

    chart_ = new TGanttChart(this);
    chart_->setToolTip(QStringLiteral("Roda: aproxima ou afasta as datas; Shift+roda ou arrastar: desloca as "
                                      "datas; arrastar a linha azul: muda a posição da obra"));
    detail_ = new QLabel(kNothingSelected, this);
    detail_->setObjectName(QStringLiteral("GanttDetail"));
    detail_->setWordWrap(true);
    detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Two lines held for the longest detail, so the chart does not jump as the selection changes.
    detail_->setMinimumHeight(2 * detail_->fontMetrics().lineSpacing() + 4);
    detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* bar = new QHBoxLayout;
    bar->addWidget(sortLabel);
    bar->addWidget(sort_);
    bar->addSpacing(12);
    bar->addWidget(shownOnly_);
    bar->addSpacing(12);
    bar->addWidget(search_, 1);
    bar->addSpacing(12);
    bar->addWidget(dates_);
    bar->addStretch();
    bar->addWidget(fit_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(bar);
    layout->addWidget(chart_, 1);
    layout->addWidget(detail_);

    // Every filter control triggers a rebuild; options() reads the current choices back from the
    // controls.
    connect(sort_, &QComboBox::currentIndexChanged, this, &TGanttWindow::refreshRows);
    connect(shownOnly_, &QCheckBox::toggled, this, &TGanttWindow::refreshRows);
    connect(search_, &QLineEdit::textChanged, this, &TGanttWindow::refreshRows);
    connect(fit_, &QPushButton::clicked, chart_, &TGanttChart::Fit);
    connect(chart_, &TGanttChart::ObjectClicked, this, &TGanttWindow::ObjectClicked);
    connect(chart_, &TGanttChart::PositionDragged, this, &TGanttWindow::PositionDragged);
    showDates();
}

void TGanttWindow::SetSchedule(const std::vector<std::unique_ptr<T3DObject>>* objects,
                               TDateTime referenceDate, TDateTime statusDate) {
    // Only a different model list counts as a new scene and forces a refit. The same list with new
    // dates keeps the planner's zoom, unless the chart is still fitted and refits itself.
    const bool newScene = objects != objects_;
    objects_ = objects;
    referenceDate_ = referenceDate;
    statusDate_ = statusDate;
    const TDateRange range = objects ? TimeAxisRange(*objects, referenceDate, statusDate) : TDateRange{};
    // Without a model the chart is told it has no dates, and the range stays an empty TDateRange.
    chart_->SetExtent(GanttExtent(range, statusDate), objects != nullptr);
    // Fit runs after SetExtent so that it fits the new extent, not the previous one.
    if (newScene) chart_->Fit();
    chart_->SetStatusDate(statusDate);
    refreshRows();
    showDates();
}

void TGanttWindow::SetPosition(TDateTime position) {
    position_ = position;
    chart_->SetPosition(position);
    // The rows are rebuilt because each row's state is computed at the position.
    refreshRows();
    showDates();
}

void TGanttWindow::ShownChanged() {
    refreshRows(); // hidden objects are greyed, and left out when only the shown are listed
}

void TGanttWindow::SetSelectedObject(int index) {
    selected_ = index;
    chart_->SetSelectedObject(index);
    chart_->ScrollToObject(index);
    showDetail();
}

std::vector<int> TGanttWindow::RowObjects() const {
    std::vector<int> objects;
    for (const TGanttRow& row : chart_->Rows())
        objects.push_back(static_cast<int>(row.Index));
    return objects;
}

TGanttOptions TGanttWindow::options() const {
    TGanttOptions options;
    // The index is clamped to the three sorts, so -1 (no current item) reads as Start.
    options.Sort = kSorts[std::clamp(sort_->currentIndex(), 0, 2)];
    options.OnlyShown = shownOnly_->isChecked();
    options.Search = search_->text();
    return options;
}

void TGanttWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A rebuild skipped while hidden is done here once. The selection is then scrolled back into
    // view, since the rows may have moved.
    if (!rowsStale_) return;
    refreshRows();
    chart_->ScrollToObject(selected_);
}

void TGanttWindow::refreshRows() {
    // The flag is set whenever a rebuild is skipped and cleared by the next rebuild that runs, so
    // a hidden window does no model work.
    rowsStale_ = !isVisible();
    if (rowsStale_) return;
    chart_->SetRows(objects_ ? GanttRows(*objects_, referenceDate_, statusDate_, position_, options())
                             : std::vector<TGanttRow>{});
    showDetail();
}

void TGanttWindow::showDetail() {
    if (selected_ < 0) {
        detail_->setText(kNothingSelected);
        return;
    }
    const auto describe = [&](const std::vector<TGanttRow>& rows) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const TGanttRow& each) {
            // Rows are matched by model index, so the selection is found whatever the sort or
            // filter.
            return each.Index == static_cast<std::size_t>(selected_);
        });
        if (row == rows.end()) return false;
        detail_->setText(GanttDetailLine(*row));
        return true;
    };
    if (describe(chart_->Rows())) return;
    // Selected in the viewer but filtered out here: still described, from its unfiltered row.
    if (objects_ && describe(GanttRows(*objects_, referenceDate_, statusDate_, position_, {}))) return;
    // An object without a schedule line still shows its name, with the default state's text; the
    // index is checked against the list's size and against a null entry first.
    if (objects_ && static_cast<std::size_t>(selected_) < objects_->size() && (*objects_)[selected_]) {
        const QString name = QString::fromStdString(Cp1252ToUtf8((*objects_)[selected_]->Name));
        detail_->setText(name + kNameSeparator + GanttStateText(TObjectState4D{}));
        return;
    }
    // An index out of range, or a null object, reads as nothing selected.
    detail_->setText(kNothingSelected);
}

void TGanttWindow::showDates() {
    // The lines' legend: the same colours as the chart draws them.
    dates_->setText(QStringLiteral("<span style=\"color:#1464dc\">&#9632;</span> Posição %1&nbsp;&nbsp;&nbsp;"
                                   "<span style=\"color:#c82828\">&#9646;</span> Data de status %2")
                        .arg(dateText(position_), dateText(statusDate_)));
}
