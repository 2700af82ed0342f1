// The project and category filters, the object list and the "Objetos" items of the main window.
#include <QAction>
#include <QListWidgetItem>
#include <QMenu>

#include "Dialogs.h"
#include "DisplayTexts.h"
#include "LoadAdapters.h"
#include "T3DModel.h"
#include "UGrafico3DD.h"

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
    RequestFrame();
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
        auto* item = new QListWidgetItem(NameForDisplay(objectAt(i)->Name));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked); // ticked whatever the filters did
        item->setSizeHint(QSize(-1, 13));
        CheckListBox1->addItem(item);
    }
    settingChecks_ = false;
    GroupBox1->show();
    GroupBox2->show();
}

void TFGrafico3DD::CheckListBox1ClickCheck(QListWidgetItem* item) {
    CheckListBox1->setCurrentItem(item);
    T3DObject* object = objectAt(CheckListBox1->currentRow());
    if (object == nullptr) return;
    object->Visible = !object->Visible; // the inverse of the flag, not a copy of the box
    LastToggledObject = object;
    RequestFrame();
}

void TFGrafico3DD::CheckListBox1Click(QListWidgetItem* item) {
    const int row = CheckListBox1->row(item);
    T3DObject* object = objectAt(row);
    if (object == nullptr) return;
    Memo2->setPlainText(ObjectInfoLines(*object).join(QLatin1Char('\n')));
    if (object->Selected) {
        Model->SelectObject(0);
        Pop1c->setEnabled(false);
    } else {
        Model->SelectObject(row + 1);
        Pop1c->setEnabled(true);
    }
    RequestFrame();
}

void TFGrafico3DD::setEveryListed(const std::function<bool(bool)>& rule) {
    // Flag and box each follow the rule from their own state: after "Objects/Structs" they may differ.
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        if (T3DObject* object = objectAt(i)) object->Visible = rule(object->Visible);
        setListChecked(i, rule(CheckListBox1->item(i)->checkState() == Qt::Checked));
    }
    RequestFrame();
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
    if (Model) Model->SelectObject(0);
    Pop1c->setEnabled(false);
    RequestFrame();
}

void TFGrafico3DD::PopupMenu1Popup() {
    Objetos1->menuAction()->setEnabled(CheckListBox1->count() > 0);
}
