// An up/down control: two stacked arrow buttons that move a position by a fixed increment within a
// range, then say which arrow was clicked. Holding an arrow repeats its clicks. It shows no number;
// the difference editor shows the value in its radio items.
#pragma once

#include <QWidget>

#include "navigation/CameraSteps.h"

class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT

  public:
    explicit TUpDown(QWidget* parent = nullptr);

    int Position() const { return position_; }
    // Clamped into the range.
    void SetPosition(int position);
    void SetRange(const TUpDownRange& range);
    const TUpDownRange& Range() const { return range_; }
    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }

  signals:
    // An arrow was clicked; the position has already moved (or stayed at the range's end).
    void Clicked(bool up);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void arrowClicked(bool up);

    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    TUpDownRange range_;
    int position_ = 0;
};
