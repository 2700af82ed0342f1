#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

const QColor kNavy(11, 29, 58);
const QColor kTeal(15, 98, 104);
const QColor kLightTeal(64, 176, 178);
const QColor kConcrete(196, 204, 210);

// A ridge line across the band: smooth hills from a few sine terms.
QPainterPath ridge(int width, int height, double base, double amplitude, double phase) {
    QPainterPath path(QPointF(0, height));
    for (int x = 0; x <= width; x += 4) {
        const double t = x / static_cast<double>(width);
        const double y =
            base - amplitude * (0.55 * std::sin(6.1 * t + phase) + 0.3 * std::sin(13.7 * t + 2 * phase) +
                                0.15 * std::sin(29.0 * t + phase));
        path.lineTo(x, y);
    }
    path.lineTo(width, height);
    path.closeSubpath();
    return path;
}

// A concrete gravity dam seen from downstream, spanning the valley between two hills.
void drawDam(QPainter& p, QRectF area) {
    const double left = area.left(), right = area.right(), top = area.top(), bottom = area.bottom();
    const double w = area.width();

    // Reservoir behind the crest.
    QLinearGradient water(0, top - 6, 0, top + 8);
    water.setColorAt(0, QColor(90, 190, 200, 200));
    water.setColorAt(1, QColor(30, 120, 140, 200));
    p.fillRect(QRectF(left - 30, top - 5, w + 60, 10), water);

    // Valley sides.
    QPainterPath hills;
    hills.moveTo(left - 60, bottom);
    hills.cubicTo(left - 40, top - 20, left - 10, top - 12, left + 6, top - 2);
    hills.lineTo(left + 6, bottom);
    hills.moveTo(right + 60, bottom);
    hills.cubicTo(right + 40, top - 24, right + 10, top - 14, right - 6, top - 2);
    hills.lineTo(right - 6, bottom);
    p.fillPath(hills, QColor(8, 44, 52));

    // Dam body: a trapezoid, lighter at the crest.
    QPainterPath body;
    body.moveTo(left, top);
    body.lineTo(right, top);
    body.lineTo(right - w * 0.06, bottom);
    body.lineTo(left + w * 0.06, bottom);
    body.closeSubpath();
    QLinearGradient concrete(0, top, 0, bottom);
    concrete.setColorAt(0, kConcrete);
    concrete.setColorAt(1, QColor(120, 134, 146));
    p.fillPath(body, concrete);

    // Spillway bays with water falling down their faces.
    const int bays = 5;
    const double bayWidth = w * 0.08, gap = w * 0.035;
    const double spillLeft = left + (w - bays * bayWidth - (bays - 1) * gap) / 2;
    for (int i = 0; i < bays; ++i) {
        const double x = spillLeft + i * (bayWidth + gap);
        QLinearGradient fall(0, top, 0, bottom);
        fall.setColorAt(0, QColor(170, 230, 235));
        fall.setColorAt(1, QColor(235, 250, 252));
        p.fillRect(QRectF(x, top + 4, bayWidth, bottom - top - 4), fall);
        p.fillRect(QRectF(x - 2, top - 3, 2, 8), QColor(70, 80, 90)); // pier
    }
    p.fillRect(QRectF(spillLeft + bays * (bayWidth + gap) - gap, top - 3, 2, 8), QColor(70, 80, 90));
    p.setPen(QPen(QColor(60, 70, 80), 1.2));
    p.drawLine(QPointF(left, top), QPointF(right, top)); // crest road

    // Powerhouse at the foot.
    p.fillRect(QRectF(left + w * 0.12, bottom - 9, w * 0.2, 9), QColor(90, 104, 118));
    p.fillRect(QRectF(left + w * 0.12, bottom - 10, w * 0.2, 2), QColor(220, 180, 40));

    // Tailwater.
    QLinearGradient river(0, bottom, 0, bottom + 8);
    river.setColorAt(0, QColor(140, 220, 228, 220));
    river.setColorAt(1, QColor(20, 90, 110, 0));
    p.fillRect(QRectF(left - 20, bottom, w + 40, 8), river);
}

} // namespace

QPixmap BannerPicture(int width, int height) {
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, width, 0);
    sky.setColorAt(0, kNavy);
    sky.setColorAt(0.55, QColor(12, 52, 84));
    sky.setColorAt(1, kTeal);
    p.fillRect(pixmap.rect(), sky);

    QRadialGradient glow(width * 0.78, height * 0.15, width * 0.3);
    glow.setColorAt(0, QColor(120, 220, 220, 70));
    glow.setColorAt(1, QColor(120, 220, 220, 0));
    p.fillRect(pixmap.rect(), glow);

    // Faint survey grid, as on a site plan.
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    for (int x = 0; x < width; x += 20)
        p.drawLine(x, 0, x, height);
    for (int y = 0; y < height; y += 20)
        p.drawLine(0, y, width, y);

    p.fillPath(ridge(width, height, height * 0.78, height * 0.12, 0.7), QColor(10, 60, 78, 150));
    p.fillPath(ridge(width, height, height * 0.9, height * 0.08, 2.1), QColor(6, 36, 52, 200));

    drawDam(p, QRectF(width * 0.62, height * 0.42, width * 0.18, height * 0.42));

    // A thin teal rule along the bottom edge separates the band from the view.
    p.fillRect(QRectF(0, height - 2, width, 2), kLightTeal);
    return pixmap;
}

namespace {
// The bottom band's slate gradient under a teal rule; the logo sits on the same band.
void fillBottomBand(QPainter& p, int width, int height) {
    QLinearGradient band(0, 0, 0, height);
    band.setColorAt(0, QColor(70, 78, 88));
    band.setColorAt(1, QColor(38, 43, 50));
    p.fillRect(QRect(0, 0, width, height), band);
    p.fillRect(QRect(0, 0, width, 2), kLightTeal);
}
} // namespace

QPixmap BottomBandPicture(int width, int height) {
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    fillBottomBand(p, width, height);
    return pixmap;
}

QPixmap LogoPicture(int width, int height) {
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    fillBottomBand(p, width, height);

    // The controls group covers the logo's left 32 pixels at the design width: the mark sits
    // in the part that stays visible.
    const QPointF c(46, 17);
    QPainterPath drop;
    drop.moveTo(c.x(), c.y() - 11);
    drop.cubicTo(c.x() + 3, c.y() - 5, c.x() + 8, c.y() - 1, c.x() + 8, c.y() + 3);
    drop.arcTo(QRectF(c.x() - 8, c.y() - 5, 16, 16), 0, -180);
    drop.cubicTo(c.x() - 8, c.y() - 1, c.x() - 3, c.y() - 5, c.x(), c.y() - 11);
    QLinearGradient dropFill(0, c.y() - 11, 0, c.y() + 11);
    dropFill.setColorAt(0, QColor(140, 230, 230));
    dropFill.setColorAt(1, kTeal);
    p.fillPath(drop, dropFill);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.3));
    QPainterPath wave;
    wave.moveTo(c.x() - 5, c.y() + 4);
    wave.cubicTo(c.x() - 2, c.y() + 1, c.x() + 1, c.y() + 7, c.x() + 5, c.y() + 2);
    p.drawPath(wave);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(58, 6, width - 58, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KALDRO"));
    font.setBold(false);
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(QColor(160, 220, 220));
    p.drawText(QRectF(36, 31, width - 38, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("engenharia 3D"));
    return pixmap;
}

QPixmap NavigatorPicture(int width, int height) {
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(214, 236, 242));
    sky.setColorAt(1, QColor(246, 250, 251));
    p.fillRect(pixmap.rect(), sky);
    p.fillPath(ridge(width, height, height * 0.62, height * 0.14, 1.3), QColor(120, 160, 150));
    p.fillPath(ridge(width, height, height * 0.8, height * 0.1, 0.2), QColor(78, 122, 110));
    drawDam(p, QRectF(width * 0.3, height * 0.45, width * 0.4, height * 0.35));
    p.setPen(QPen(QColor(64, 120, 140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    return pixmap;
}

QIcon GlyphIcon(TGlyph glyph) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(20, 70, 110);
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);

    auto arrowHead = [&](QPointF tip, double angleDegrees) {
        const double a = angleDegrees * M_PI / 180.0;
        const QPointF back(-std::cos(a) * 5, -std::sin(a) * 5);
        const QPointF side(-std::sin(a) * 3.5, std::cos(a) * 3.5);
        p.drawPolygon(QPolygonF({tip, tip + back + side, tip + back - side}));
    };
    auto straight = [&](QPointF from, QPointF to, double angle) {
        p.drawLine(from, to);
        arrowHead(to, angle);
    };
    auto uturn = [&](double angle) {
        p.save();
        p.translate(8, 8);
        p.rotate(angle);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-5, -3, 10, 10), 0, 180 * 16);
        p.setBrush(ink);
        p.drawLine(QPointF(-5, 2), QPointF(-5, 5));
        const QPointF tip(5, -4);
        p.drawPolygon(QPolygonF({tip, QPointF(1.5, 1), QPointF(8.5, 1)}));
        p.restore();
    };
    auto magnifier = [&](bool plus) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
        p.drawLine(QPointF(3.8, 6), QPointF(8.2, 6));
        if (plus) p.drawLine(QPointF(6, 3.8), QPointF(6, 8.2));
    };

    switch (glyph) {
    case TGlyph::ProjectToggle:
        p.setPen(QPen(QColor(230, 190, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(QColor(230, 190, 30));
        p.drawLine(QPointF(2, 5), QPointF(11, 5));
        p.drawPolygon(QPolygonF({QPointF(14, 5), QPointF(10, 1.5), QPointF(10, 8.5)}));
        p.setPen(QPen(QColor(60, 190, 200), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(QColor(60, 190, 200));
        p.drawLine(QPointF(5, 11), QPointF(14, 11));
        p.drawPolygon(QPolygonF({QPointF(2, 11), QPointF(6, 7.5), QPointF(6, 14.5)}));
        break;
    case TGlyph::Bulb:
        p.setBrush(QColor(250, 215, 60));
        p.setPen(QPen(QColor(150, 110, 0), 1.2));
        p.drawEllipse(QRectF(3, 1, 10, 10));
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(QRectF(5.5, 11, 5, 3.5));
        break;
    case TGlyph::ZoomIn:
        magnifier(true);
        break;
    case TGlyph::ZoomOut:
        magnifier(false);
        break;
    case TGlyph::ArrowUp:
        straight(QPointF(8, 14), QPointF(8, 2.5), -90);
        break;
    case TGlyph::ArrowLeft:
        straight(QPointF(14, 8), QPointF(2.5, 8), 180);
        break;
    case TGlyph::ArrowRight:
        straight(QPointF(2, 8), QPointF(13.5, 8), 0);
        break;
    case TGlyph::ArrowDown:
        straight(QPointF(8, 2), QPointF(8, 13.5), 90);
        break;
    case TGlyph::TurnUp:
        uturn(0);
        break;
    case TGlyph::TurnDown:
        uturn(180);
        break;
    case TGlyph::TurnLeft:
        uturn(-90);
        break;
    case TGlyph::TurnRight:
        uturn(90);
        break;
    }
    return QIcon(pixmap);
}
