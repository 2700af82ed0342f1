#include "WindowPlacement.h"

QPoint CentredTopLeft(QSize screen) {
    const int x = screen.width() > kDesignWidth ? (screen.width() - kDesignWidth) / 2 : 0;
    const int y = screen.height() > kDesignHeight ? (screen.height() - kDesignHeight) / 2 : 0;
    return {x, y};
}

TLayoutLefts LayoutLefts(int outerWidth) {
    const int w = outerWidth;
    return {w - 115, (w - 635) / 2, (w - 380) / 2, (w - 208) / 2, w - 100, w * 44 / 800};
}
