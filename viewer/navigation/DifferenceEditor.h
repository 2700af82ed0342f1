// The origin-target difference editor: the three items of RadioGroup1 show the X, Y and Z
// differences, and UpDown1 changes the chosen one within its range (TUpDownRange: -100..300 by 10). It writes
// the camera's TargetDiffX..Z and asks for a frame; the window's RadioGroup1Click and UpDown1Click forward
// here.
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "ViewRecords.h"

class QRadioButton;
class TUpDown;

class TDifferenceEditor : public QObject {
    Q_OBJECT

  public:
    // The items in the order X, Y, Z.
    TDifferenceEditor(std::array<QRadioButton*, 3> items, TUpDown& upDown, TViewCamera& camera,
                      std::function<void()> requestFrame, QObject* parent = nullptr);

    // An item was chosen: UpDown1 takes its value and shows.
    void ItemClicked();
    // An arrow was clicked: the chosen item, the difference and the control take the step from the
    // value shown (DifferenceStep: never all three differences zero).
    void Stepped(bool up);
    // "Vista Inicial": the texts "0", "70", "200", no item chosen, UpDown1 hidden.
    void Reset();
    // The chosen item, -1 for none.
    int ChosenIndex() const;

  private:
    std::array<QRadioButton*, 3> items_;
    TUpDown& upDown_;
    TViewCamera& camera_;
    std::function<void()> requestFrame_;
};
