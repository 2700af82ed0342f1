// The project and category filters, the object list and the "Objetos" items of the main window.
#include <QAction>
#include <QItemSelectionModel>
#include <QListWidgetItem>
#include <QMenu>
#include <QRadioButton>

#include "Dialogs.h"
#include "DisplayTexts.h"
#include "LoadAdapters.h"
#include "T3DModel.h"
#include "UGrafico3DD.h"
#include "schedule/SchedulePlayer.h"
#include "timeline/TimeOnScreen.h"

namespace {

constexpr int kListItemHeight = 13; // pixels, every row of the object list

} // namespace

void TFGrafico3DD::connectControls() {
    connect(BitBtn1, &QAbstractButton::clicked, this, &TFGrafico3DD::BitBtn1Click);
    connect(Button1, &QAbstractButton::clicked, this, &TFGrafico3DD::BitBtn1Click);
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5}) {
        connect(radio, &QAbstractButton::toggled, this, [this](bool chosen) {
            if (chosen) RadioButton4Click();
        });
    }
    connect(Mostra, &QAbstractButton::toggled, this, &TFGrafico3DD::MostraClick);
    connect(SpeedButton11, &QAbstractButton::clicked, this, &TFGrafico3DD::SpeedButton11Click);
    // Only an item click chooses the current object, so the user's presses select no row.
    CheckListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    connect(CheckListBox1, &QListWidget::itemPressed, this, [this] { checkToggledInPress_ = false; });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (settingChecks_) return;
        checkToggledInPress_ = true;
        CheckListBox1ClickCheck(item);
    });
    // A click on a check box toggles it and is not also an item click.
    connect(CheckListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (checkToggledInPress_) {
            checkToggledInPress_ = false;
            return;
        }
        CheckListBox1Click(item);
    });
    Memo2->document()->setDocumentMargin(2); // the three information lines fit its 50 pixels
}

TCategory TFGrafico3DD::ChosenCategory() const {
    if (RadioButton1->isChecked()) return TCategory::Solo;
    if (RadioButton2->isChecked()) return TCategory::Rocha;
    if (RadioButton3->isChecked()) return TCategory::Barragem;
    if (RadioButton4->isChecked()) return TCategory::Concretos;
    return TCategory::Geral;
}

T3DObject* TFGrafico3DD::objectAt(int row) const {
    if (!Model || row < 0 || row >= Model->ObjectCount()) return nullptr;
    return Model->Objects[static_cast<std::size_t>(row)].get();
}

void TFGrafico3DD::setListChecked(int row, bool checked) {
    if (QListWidgetItem* item = CheckListBox1->item(row)) {
        settingChecks_ = true;
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        settingChecks_ = false;
    }
}

void TFGrafico3DD::ApplyFilters() {
    const int count = Model ? Model->ObjectCount() : 0;
    const bool listFilled = !GroupBox1->isHidden();
    for (int i = 0; i < count; ++i) {
        objectAt(i)->Visible = false;
        if (listFilled) setListChecked(i, false);
    }
    const TCategory category = ChosenCategory();
    const bool showTopography = Mostra->isChecked();
    for (int i = 0; i < count; ++i) {
        T3DObject* object = objectAt(i);
        if (FilterShows(object->Name, ProjectName, category, showTopography)) {
            object->Visible = true;
            if (listFilled) setListChecked(i, true);
        }
    }
    LStatusText->setText(QuantityText(category));
    Dialogs().Beep();
    shownObjectsChanged();
}

void TFGrafico3DD::BitBtn1Click() {
    if (!Ready) return;
    // The label decides, not ProjectName.
    ProjectName = Label2->text().contains(QStringLiteral("BÁSICO")) ? kProjectExecutive : kProjectBasic;
    Label4->setText(ProjectName);
    Label2->setText(ProjectName);
    ApplyFilters();
}

void TFGrafico3DD::RadioButton4Click() {
    if (Ready) ApplyFilters();
}

void TFGrafico3DD::MostraClick() {
    if (Ready) ApplyFilters();
}

void TFGrafico3DD::SpeedButton11Click() {
    Image1->hide();
    Memo1->hide();
    SpeedButton11->hide();
    const int count = Model ? Model->ObjectCount() : 0;
    settingChecks_ = true;
    for (int i = 0; i < count; ++i) {
        const T3DObject* object = objectAt(i);
        auto* item = new QListWidgetItem(NameForDisplay(object->Name));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(object->Visible ? Qt::Checked : Qt::Unchecked); // a ticked box is a shown object
        item->setSizeHint(QSize(0, kListItemHeight)); // a negative width would void the whole hint
        CheckListBox1->addItem(item);
    }
    settingChecks_ = false;
    GroupBox1->show();
    GroupBox2->show();
}

// The box decides: the flag copies it, so box and flag cannot drift apart. The current object
// (highlight, information, green frame) stays where the last item click put it.
void TFGrafico3DD::CheckListBox1ClickCheck(QListWidgetItem* item) {
    T3DObject* object = objectAt(CheckListBox1->row(item));
    if (object == nullptr) return;
    object->Visible = item->checkState() == Qt::Checked;
    LastToggledObject = object;
    shownObjectsChanged();
}

void TFGrafico3DD::CheckListBox1Click(QListWidgetItem* item) {
    const int row = CheckListBox1->row(item);
    T3DObject* object = objectAt(row);
    if (object == nullptr) return;
    if (object->Selected)
        clearCurrentObject();
    else
        selectObject(row);
    RequestFrame();
}

void TFGrafico3DD::selectObject(int index) {
    const T3DObject* object = objectAt(index);
    if (object == nullptr) return;
    Model->SelectObject(index + 1);
    Pop1c->setEnabled(true);
    Memo2->setPlainText(ObjectInfoLines(*object).join(QLatin1Char('\n')));
    markListRow(index);
    timeOnScreen_->SelectedObjectChanged(index);
}

void TFGrafico3DD::chooseObject(int index) {
    const T3DObject* object = objectAt(index);
    if (object == nullptr || object->Selected) return;
    selectObject(index);
    RequestFrame();
}

// The list's highlight is set here only (the user's clicks do not select rows), so it is always
// the selected object's row.
void TFGrafico3DD::markListRow(int row) {
    QItemSelectionModel* marks = CheckListBox1->selectionModel();
    if (row < 0) {
        marks->clear();
        return;
    }
    marks->setCurrentIndex(CheckListBox1->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// No current object: nothing selected, highlighted or described.
void TFGrafico3DD::clearCurrentObject() {
    if (Model) Model->SelectObject(0);
    Pop1c->setEnabled(false);
    Memo2->clear();
    markListRow(-1);
    timeOnScreen_->SelectedObjectChanged(-1);
}

// Every change of which objects are shown ends here: the legend counts again, then one frame.
void TFGrafico3DD::shownObjectsChanged() {
    player_->ShownChanged();
    timeOnScreen_->ShownChanged();
    RequestFrame();
}

void TFGrafico3DD::setEveryListed(const std::function<bool(bool)>& rule) {
    // The box follows the flag, so the two stay equal.
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        T3DObject* object = objectAt(i);
        if (object == nullptr) continue;
        object->Visible = rule(object->Visible);
        setListChecked(i, object->Visible);
    }
    shownObjectsChanged();
}

void TFGrafico3DD::Pop1hClick() {
    setEveryListed([](bool) { return true; });
}

void TFGrafico3DD::Pop1iClick() {
    setEveryListed([](bool) { return false; });
}

void TFGrafico3DD::Pop1jClick() {
    setEveryListed([](bool shown) { return !shown; });
}

void TFGrafico3DD::Pop1cClick() {
    clearCurrentObject();
    RequestFrame();
}

void TFGrafico3DD::PopupMenu1Popup() {
    Objetos1->menuAction()->setEnabled(CheckListBox1->count() > 0);
}
