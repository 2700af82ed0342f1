// The window's pictures, drawn at start with QPainter: the banner of the top band, the bottom
// band, the maker's logo, the navigator's picture and the button glyphs.
#pragma once

#include <QIcon>
#include <QPixmap>

QPixmap BannerPicture(int width = 800, int height = 100);
QPixmap BottomBandPicture(int width = 800, int height = 50);
QPixmap LogoPicture(int width = 115, int height = 50);
QPixmap NavigatorPicture(int width = 135, int height = 85);

enum class TGlyph {
    ProjectToggle,
    Bulb,
    ZoomIn,
    ZoomOut,
    ArrowUp,
    ArrowLeft,
    ArrowRight,
    ArrowDown,
    TurnUp,
    TurnDown,
    TurnLeft,
    TurnRight
};
QIcon GlyphIcon(TGlyph glyph);
