#include "Legend4D.h"

#include <QFont>
#include <QPainter>

#include "TextFormats.h"

namespace {

constexpr int kWidth = 300;
constexpr int kRowHeight = 17;
constexpr int kMargin = 6;
constexpr int kHeaderRows = 2; // title, status date

// The swatches approximate what the frame draws: the highlight is a warm light added to the
// material, the warning colour replaces it, finished work keeps its own (a neutral grey here).
const QColor kSwatches[] = {QColor(235, 160, 50), QColor(242, 13, 191), QColor(150, 150, 150),
                            QColor(205, 215, 230, 90), QColor(150, 150, 150)};

const TState4D kRowStates[] = {TState4D::InExecution, TState4D::Late, TState4D::Finished,
                               TState4D::NotStarted, TState4D::NoDate};

int countOf(const TLegend4D& legend, TState4D state) {
    return legend.Counts[static_cast<std::size_t>(state)];
}

} // namespace

QString Legend4DTitle(const TLegend4D& legend) {
    QString title = QStringLiteral("Simulação 4D em ") + QString::fromStdString(FormatDate(legend.Position));
    if (legend.Playing) title += QStringLiteral(" (reproduzindo)");
    return title;
}

QString Legend4DStatusLine(const TLegend4D& legend) {
    if (legend.StatusDate == 0) return QStringLiteral("Sem data de status");
    QString line = QStringLiteral("Data de status: ") + QString::fromStdString(FormatDate(legend.StatusDate));
    if (legend.Position > legend.StatusDate) line += QStringLiteral(" - PREVISÃO");
    return line;
}

QStringList Legend4DRows(const TLegend4D& legend) {
    const QString names[] = {
        QStringLiteral("Em execução"), QStringLiteral("Atrasado"), QStringLiteral("Concluído"),
        legend.Ghosts ? QStringLiteral("Não iniciado (fantasma)") : QStringLiteral("Não iniciado (oculto)"),
        QStringLiteral("Sem datas no cronograma")};
    QStringList rows;
    for (int i = 0; i < 5; ++i)
        rows << QStringLiteral("%1: %2").arg(names[i]).arg(countOf(legend, kRowStates[i]));
    return rows;
}

QImage Legend4DPicture(const TLegend4D& legend) {
    const QStringList rows = Legend4DRows(legend);
    QImage picture(kWidth, kMargin * 2 + kRowHeight * static_cast<int>(rows.size() + kHeaderRows),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 0, 0, 170));
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(kMargin, kMargin, kWidth - 2 * kMargin, kRowHeight), Qt::AlignVCenter,
                     Legend4DTitle(legend));
    painter.drawText(QRect(kMargin, kMargin + kRowHeight, kWidth - 2 * kMargin, kRowHeight), Qt::AlignVCenter,
                     Legend4DStatusLine(legend));
    for (int i = 0; i < rows.size(); ++i) {
        const int top = kMargin + kRowHeight * (i + kHeaderRows);
        const QRect swatch(kMargin, top + 3, 18, kRowHeight - 6);
        // Hidden work has nothing to show: an empty frame stands for it.
        if (kRowStates[i] == TState4D::NotStarted && !legend.Ghosts)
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
