/*
 * Pure integer geometry on QPoint, QRect and QSize values that places the main window, the left
 * edges of its width-following controls, and the Gantt window beside it.
 */
#include "WindowPlacement.h"

#include <algorithm>

// On a 1366×768 screen the result is (283, 84); on any axis where the screen is not larger than
// the design size, that coordinate is 0.
QPoint CentredTopLeft(QSize screen) {
    const int x = screen.width() > kDesignWidth ? (screen.width() - kDesignWidth) / 2 : 0;
    const int y = screen.height() > kDesignHeight ? (screen.height() - kDesignHeight) / 2 : 0;
    return {x, y};
}

// At the design width of 800 this gives Image4 685, GroupBox5 82, Gauge1 210, Label3 296,
// SpeedButton14 700 and LTitulo 44.
TLayoutLefts LayoutLefts(int outerWidth) {
    const int w = outerWidth;
    return {w - 115, (w - 635) / 2, (w - 380) / 2, (w - 208) / 2, w - 100, w * 44 / 800};
}

QRect PlaceBeside(const QRect& mainFrame, const QRect& room, QSize size, QSize minimum) {
    // Top and left start from the main frame and are pulled back so that a full-size window stays
    // in room; the inner max keeps the upper bound from dropping below room.top() when size
    // exceeds room, because std::clamp needs the upper bound to be at least the lower one.
    const int top =
        std::clamp(mainFrame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    const int left =
        std::clamp(mainFrame.left(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    // QRect's right() and bottom() are inclusive, which is why each free-space sum adds 1.
    const int tall = std::min(size.height(), room.bottom() + 1 - top);
    const int wide = std::min(size.width(), room.right() + 1 - left);
    // Free space on each side of the main frame is negative when the frame sticks out of room, so
    // that side then fails the minimum check.
    const int rightRoom = room.right() - mainFrame.right();
    const int leftRoom = mainFrame.left() - room.left();
    const int belowRoom = room.bottom() - mainFrame.bottom();
    const int aboveRoom = mainFrame.top() - room.top();
    const QRect sides[] = {
        {mainFrame.right() + 1, top, std::min(size.width(), rightRoom), tall},
        {mainFrame.left() - std::min(size.width(), leftRoom), top, std::min(size.width(), leftRoom), tall},
        {left, mainFrame.bottom() + 1, wide, std::min(size.height(), belowRoom)},
        {left, mainFrame.top() - std::min(size.height(), aboveRoom), wide,
         std::min(size.height(), aboveRoom)},
    };
    // Example: a room 0..1919 wide, a main frame whose right edge is at 1199, a width of 900 and a
    // minimum width of 400 give a right side 720 wide at x = 1200, which is accepted.
    for (const QRect& side : sides)
        if (side.width() >= minimum.width() && side.height() >= minimum.height()) return side;
    // The fallback is clamped to room's size, with its bottom edge on room's bottom.
    return {left, std::max(room.top(), room.bottom() + 1 - size.height()),
            std::min(size.width(), room.width()), std::min(size.height(), room.height())};
}
