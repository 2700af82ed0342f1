#include "Legend4D.h"

#include <QFont>
#include <QPainter>
#include <QStringList>

#include "TextFormats.h"

namespace {

constexpr int kWidth = 300;
constexpr int kRowHeight = 17;
constexpr int kMargin = 6;

// The swatches approximate what the frame draws: the highlight is a warm light added to the
// material, the warning colour replaces it, finished work keeps its own (a neutral grey here).
const QColor kSwatches[] = {QColor(235, 160, 50), QColor(242, 13, 191), QColor(150, 150, 150),
                            QColor(205, 215, 230, 90)};

} // namespace

QString Legend4DTitle(TDateTime position, bool playing) {
    QString title = QStringLiteral("Simulação 4D em ") + QString::fromStdString(FormatDate(position));
    if (playing) title += QStringLiteral(" (reproduzindo)");
    return title;
}

QStringList Legend4DRows(bool ghosts) {
    return {QStringLiteral("Em execução"), QStringLiteral("Atrasado"), QStringLiteral("Concluído"),
            ghosts ? QStringLiteral("Não iniciado (fantasma)") : QStringLiteral("Não iniciado (oculto)")};
}

QImage Legend4DPicture(TDateTime position, bool ghosts, bool playing) {
    const QStringList rows = Legend4DRows(ghosts);
    QImage picture(kWidth, kMargin * 2 + kRowHeight * static_cast<int>(rows.size() + 1),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 0, 0, 170));
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(kMargin, kMargin, kWidth - 2 * kMargin, kRowHeight), Qt::AlignVCenter,
                     Legend4DTitle(position, playing));
    for (int i = 0; i < rows.size(); ++i) {
        const int top = kMargin + kRowHeight * (i + 1);
        const QRect swatch(kMargin, top + 3, 18, kRowHeight - 6);
        // Hidden work has nothing to show: an empty frame stands for it.
        if (i == 3 && !ghosts)
            painter.setBrush(Qt::NoBrush);
        else
            painter.setBrush(kSwatches[i]);
        painter.setPen(QColor(220, 220, 220));
        painter.drawRect(swatch);
        painter.setPen(Qt::white);
        painter.drawText(QRect(kMargin + 26, top, kWidth - kMargin - 26, kRowHeight), Qt::AlignVCenter,
                         rows[i]);
    }
    painter.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}
