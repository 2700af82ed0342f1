/*
 * Implements TUpDown: two auto-repeating arrow buttons that share the widget's height, with every
 * click moving the position through UpDownStep inside the stored range before Clicked is emitted.
 * SetRange re-clamps the current position, so the position stays inside the range however the two
 * setters are called.
 */
#include "navigation/UpDown.h"

#include <QToolButton>
#include <algorithm>

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    auto arrow = [this](Qt::ArrowType type, const char* name, bool up) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(type);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        // With auto-repeat on, a held arrow emits clicked again and again, so each repeat steps
        // the position once.
        connect(button, &QToolButton::clicked, this, [this, up] { arrowClicked(up); });
        return button;
    };
    up_ = arrow(Qt::UpArrow, "UpArrow", true);
    down_ = arrow(Qt::DownArrow, "DownArrow", false);
}

void TUpDown::SetPosition(int position) {
    // std::clamp requires range_.Minimum not to exceed range_.Maximum.
    position_ = std::clamp(position, range_.Minimum, range_.Maximum);
}

void TUpDown::SetRange(const TUpDownRange& range) {
    range_ = range;
    // Re-clamps the old position into the new range; for example, a position of 350 under a new
    // range of -100 to 300 becomes 300.
    SetPosition(position_);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // On an odd height the extra pixel goes to the down arrow: a height of 21 gives 10 for the up
    // arrow and 11 for the down arrow.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

void TUpDown::arrowClicked(bool up) {
    // The position moves before the signal is emitted, so receivers of Clicked read the new
    // Position.
    position_ = UpDownStep(position_, up, range_);
    emit Clicked(up);
}
