#include "DivareIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Everything below is laid out on a 256-unit square and scaled to the size asked for.
constexpr double kUnits = 256;

const QColor kNavy(11, 29, 58);
const QColor kTeal(15, 98, 104);
const QColor kLightTeal(64, 176, 178);
const QColor kConcrete(196, 204, 210);
const QColor kCraneYellow(242, 184, 36);

void drawSky(QPainter& p, const QPainterPath& frame) {
    QLinearGradient sky(0, 0, 0, kUnits);
    sky.setColorAt(0, kNavy);
    sky.setColorAt(0.55, kTeal);
    sky.setColorAt(1, kLightTeal);
    p.fillPath(frame, sky);
}

void drawReservoirAndHills(QPainter& p) {
    // Water behind the crest, up to the far shore.
    p.fillRect(QRectF(0, 118, kUnits, 30), QColor(90, 190, 200));
    QPainterPath left;
    left.moveTo(0, 108);
    left.cubicTo(40, 96, 70, 112, 92, 140);
    left.lineTo(92, kUnits);
    left.lineTo(0, kUnits);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(kUnits, 100);
    right.cubicTo(214, 92, 184, 110, 164, 140);
    right.lineTo(164, kUnits);
    right.lineTo(kUnits, kUnits);
    right.closeSubpath();
    p.fillPath(left, QColor(26, 84, 58));
    p.fillPath(right, QColor(34, 98, 64));
}

void drawDam(QPainter& p) {
    QPainterPath body;
    body.moveTo(70, 132);
    body.lineTo(186, 132);
    body.lineTo(176, 226);
    body.lineTo(80, 226);
    body.closeSubpath();
    QLinearGradient concrete(0, 132, 0, 226);
    concrete.setColorAt(0, kConcrete);
    concrete.setColorAt(1, QColor(120, 134, 146));
    p.fillPath(body, concrete);
    // Three spillway bays with their falling water, piers between them.
    for (int i = 0; i < 3; ++i) {
        const double x = 92 + i * 26;
        QLinearGradient fall(0, 138, 0, 226);
        fall.setColorAt(0, QColor(170, 230, 235));
        fall.setColorAt(1, QColor(240, 252, 253));
        p.fillRect(QRectF(x, 138, 20, 88), fall);
    }
    p.fillRect(QRectF(66, 128, 124, 7), QColor(70, 80, 90)); // crest road
    // The river leaving the foot of the dam.
    p.fillRect(QRectF(60, 226, 136, 30), QColor(40, 140, 170));
}

// A line width in units that stays at least about one and a half pixels wide: the crane must not
// fade away in a 16-pixel menu icon.
double strokeUnits(double units, int size) {
    return std::max(units, 1.5 * kUnits / size);
}

void drawCrane(QPainter& p, int size) {
    p.setPen(QPen(kCraneYellow, strokeUnits(7, size), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(QPointF(196, 226), QPointF(196, 44)); // mast
    p.drawLine(QPointF(92, 50), QPointF(228, 50));   // jib
    p.setPen(QPen(kCraneYellow, strokeUnits(4, size)));
    p.drawLine(QPointF(196, 30), QPointF(120, 50)); // tie
    p.drawLine(QPointF(196, 30), QPointF(226, 50));
    p.setPen(QPen(QColor(30, 30, 30), strokeUnits(3, size)));
    p.drawLine(QPointF(120, 53), QPointF(120, 100));    // hoist rope
    p.fillRect(QRectF(110, 100, 20, 14), kCraneYellow); // the load
}

} // namespace

QImage DivareIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnits, size / kUnits);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(8, 8, kUnits - 16, kUnits - 16), 40, 40);
    drawSky(p, frame);
    p.setClipPath(frame);
    drawReservoirAndHills(p);
    drawDam(p);
    drawCrane(p, size);
    p.setClipping(false);
    p.setPen(QPen(kNavy, 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    p.end();
    return image;
}
