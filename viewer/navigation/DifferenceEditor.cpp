#include "navigation/DifferenceEditor.h"

#include <QRadioButton>

#include "navigation/UpDown.h"

TDifferenceEditor::TDifferenceEditor(std::array<QRadioButton*, 3> items, TUpDown& upDown, TViewCamera& camera,
                                     std::function<void()> requestFrame, QObject* parent)
    : QObject(parent), items_(items), upDown_(upDown), camera_(camera),
      requestFrame_(std::move(requestFrame)) {}

int TDifferenceEditor::ChosenIndex() const {
    for (int i = 0; i < 3; ++i)
        if (items_[static_cast<std::size_t>(i)]->isChecked()) return i;
    return -1;
}

void TDifferenceEditor::ItemClicked() {
    const int index = ChosenIndex();
    if (index >= 0) upDown_.SetPosition(items_[static_cast<std::size_t>(index)]->text().toInt());
    if (upDown_.isHidden()) upDown_.show();
}

void TDifferenceEditor::Stepped(bool up) {
    std::int32_t* differences[] = {&camera_.TargetDiffX, &camera_.TargetDiffY, &camera_.TargetDiffZ};
    const int index = ChosenIndex();
    if (index < 0) return;
    QRadioButton* item = items_[static_cast<std::size_t>(index)];
    // The control moved by one plain step already; the item shows where it stood before, as
    // ItemClicked and every step keep them together.
    const int position = DifferenceStep(camera_, index, item->text().toInt(), up, upDown_.Range());
    upDown_.SetPosition(position);
    item->setText(QString::number(position));
    *differences[index] = position;
    requestFrame_();
}

void TDifferenceEditor::Reset() {
    const char* texts[] = {"0", "70", "200"};
    for (std::size_t i = 0; i < 3; ++i)
        items_[i]->setText(QString::fromLatin1(texts[i]));
    // Exclusive radio buttons refuse to be all unchecked; lift the rule for the moment.
    for (QRadioButton* radio : items_) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    upDown_.hide();
}
