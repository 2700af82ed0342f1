// Where the main window and its band controls go: the centring on activation and the left
// edges the resize rule gives. Integer arithmetic, division truncating toward zero.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The design client size; the window's border and caption bar are not counted.
inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 600;

// Top-left corner of the window on a screen of the given size.
QPoint CentredTopLeft(QSize screen);

// Left edges of the controls that follow the window's outer width.
struct TLayoutLefts {
    int Image4;
    int GroupBox5;
    int Gauge1;
    int Label3;
    int SpeedButton14;
    int LTitulo;
};
TLayoutLefts LayoutLefts(int outerWidth);

// Where a window of its own (the Gantt) opens beside the main window, within the screen's room:
// right of it, else left, else below, else above, on the first side that leaves at least the
// minimum size (the window is then as large as the side allows, up to its own size). With no such
// side, its own size at the bottom of the room, left-aligned with the main window where it fits.
QRect PlaceBeside(const QRect& mainFrame, const QRect& room, QSize size, QSize minimum);
