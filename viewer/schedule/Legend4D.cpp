/*
 * Draws the 4D simulation legend: a title with the position date, a status-date line, and one row
 * per state with a shaded colour swatch and a count. Legend4DPicture stacks those pieces onto a
 * translucent dark image, using Legend4DTitle, Legend4DStatusLine, Legend4DRows and
 * Legend4DSwatch. The row order is fixed by kRowStates, which Legend4DRows pairs index by index
 * with its names.
 */
#include "Legend4D.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "TextFormats.h"
#include "Tint4D.h"

namespace {

// Picture width, row height and outer margin in pixels; the swatch size is 32 by 14.
constexpr int kWidth = 300;
constexpr int kRowHeight = 18;
constexpr int kMargin = 6;
constexpr int kHeaderRows = 2; // title, status date
constexpr int kSwatchWidth = 32;
constexpr int kSwatchHeight = 14;

// Row order for the legend; Legend4DRows and Legend4DPicture both index it in the same order as
// the names.
const TState4D kRowStates[] = {TState4D::InExecution, TState4D::Late, TState4D::Finished,
                               TState4D::NotStarted, TState4D::NoDate};

// A small hash for the swatch's grain: the same every time, no visible rows or columns.
int grain(int x, int y) {
    // The result always lies between -20 and 20, because h % 41 ranges over 0 to 40.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % 41u) - 20;
}

// Alpha blend: an alpha of 0 keeps below, and an alpha of 1 gives colour.
float over(float below, float colour, float alpha) {
    return (1.0f - alpha) * below + alpha * colour;
}

// Rounds to the nearest integer and clamps to a byte; for example, 255.6 becomes 256 and then 255.
int byte(float value) {
    return std::clamp(static_cast<int>(value + 0.5f), 0, 255);
}

int countOf(const TLegend4D& legend, TState4D state) {
    // Counts is indexed by the state's enum value.
    return legend.Counts[static_cast<std::size_t>(state)];
}

} // namespace

QImage Legend4DSwatch(TState4D state, bool ghosts) {
    QImage swatch(kSwatchWidth, kSwatchHeight, QImage::Format_ARGB32);
    swatch.fill(Qt::transparent);
    // Without ghosts, not-started work gets a fully transparent swatch.
    if (state == TState4D::NotStarted && !ghosts) return swatch;
    const bool tinted = state == TState4D::InExecution || state == TState4D::Late;
    // The tint is only used when tinted is true; every other state ignores it.
    const TTint4D& tint = state == TState4D::Late ? kLateTint : kInExecutionTint;
    for (int y = 0; y < kSwatchHeight; ++y)
        for (int x = 0; x < kSwatchWidth; ++x) {
            // Lit from the top left, as the view's lights sit above the eye: a little over full
            // light there, three quarters at the far corner, about the range the frame gives a
            // tint. Base, tint and stripes all take the same light.
            const float light =
                1.1f - 0.35f * (0.6f * x / (kSwatchWidth - 1) + 0.4f * y / (kSwatchHeight - 1));
            if (state == TState4D::NotStarted) {
                // Ghost pixels take kGhostLook's colour scaled by the light, with its own alpha.
                swatch.setPixelColor(x, y,
                                     QColor(byte(255 * kGhostLook.R * light),
                                            byte(255 * kGhostLook.G * light),
                                            byte(255 * kGhostLook.B * light), byte(255 * kGhostLook.Alpha)));
                continue;
            }
            // A neutral grey with grain, like a concrete map: what "own look" stands for.
            const float base = 150.0f + static_cast<float>(grain(x, y));
            // Blue is 8 lower than red and green, which gives the grey a slightly warm cast.
            float rgb[3] = {base * light, base * light, (base - 8) * light};
            if (tinted) {
                const float colour[3] = {tint.R, tint.G, tint.B};
                for (int c = 0; c < 3; ++c)
                    rgb[c] = over(rgb[c], 255 * colour[c] * light, tint.Alpha);
            }
            // The view's stripes run down to the right on screen; the picture's rows run down.
            if (state == TState4D::Late && OnLateStripe(x, kSwatchHeight - 1 - y)) {
                const float colour[3] = {kLateStripe.R, kLateStripe.G, kLateStripe.B};
                for (int c = 0; c < 3; ++c)
                    rgb[c] = over(rgb[c], 255 * colour[c] * light, kLateStripe.Alpha);
            }
            // Non-ghost swatch pixels are fully opaque.
            swatch.setPixelColor(x, y, QColor(byte(rgb[0]), byte(rgb[1]), byte(rgb[2])));
        }
    return swatch;
}

QString Legend4DTitle(const TLegend4D& legend) {
    QString title = QStringLiteral("Simulação 4D em ") + QString::fromStdString(FormatDate(legend.Position));
    if (legend.Playing) title += QStringLiteral(" (reproduzindo)");
    return title;
}

QString Legend4DStatusLine(const TLegend4D& legend) {
    // A StatusDate of 0 means no status date is set.
    if (legend.StatusDate == 0) return QStringLiteral("Sem data de status");
    QString line = QStringLiteral("Data de status: ") + QString::fromStdString(FormatDate(legend.StatusDate));
    if (legend.StatusDateChosen) line += QStringLiteral(" (escolhida)");
    // A position after the status date marks the legend as a forecast.
    if (legend.Position > legend.StatusDate) line += QStringLiteral(" - PREVISÃO");
    return line;
}

QStringList Legend4DRows(const TLegend4D& legend) {
    const QString names[] = {
        QStringLiteral("Em execução"), QStringLiteral("Atrasado"), QStringLiteral("Concluído"),
        legend.Ghosts ? QStringLiteral("Não iniciado (fantasma)") : QStringLiteral("Não iniciado (oculto)"),
        QStringLiteral("Sem datas no cronograma")};
    static_assert(std::size(names) == std::size(kRowStates));
    QStringList rows;
    for (std::size_t i = 0; i < std::size(names); ++i)
        rows << QStringLiteral("%1: %2").arg(names[i]).arg(countOf(legend, kRowStates[i]));
    return rows;
}

QImage Legend4DPicture(const TLegend4D& legend) {
    const QStringList rows = Legend4DRows(legend);
    // Height is the margins plus one row per text line; with five state rows and two header rows
    // this gives 12 + 18 × 7 = 138.
    QImage picture(kWidth, kMargin * 2 + kRowHeight * static_cast<int>(rows.size() + kHeaderRows),
                   QImage::Format_ARGB32_Premultiplied);
    // Translucent black (alpha 170) behind the white text.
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
        // Row i sits below the two header rows; row 0 starts at 6 + 18 × 2 = 42.
        const int top = kMargin + kRowHeight * (i + kHeaderRows);
        // Hidden work has nothing to show: its swatch is empty, and the frame alone stands for it.
        const QPoint corner(kMargin, top + (kRowHeight - kSwatchHeight) / 2);
        painter.drawImage(corner, Legend4DSwatch(kRowStates[i], legend.Ghosts));
        painter.setPen(QColor(200, 200, 200));
        painter.setBrush(Qt::NoBrush);
        // The grey frame sits one pixel outside the swatch, so it is drawn even when the swatch is
        // empty.
        painter.drawRect(QRect(corner - QPoint(1, 1), QSize(kSwatchWidth + 1, kSwatchHeight + 1)));
        painter.setPen(Qt::white);
        // Text starts 8 pixels after the swatch, at x = 6 + 32 + 8 = 46.
        const int textLeft = kMargin + kSwatchWidth + 8;
        painter.drawText(QRect(textLeft, top, kWidth - kMargin - textLeft, kRowHeight), Qt::AlignVCenter,
                         rows[i]);
    }
    painter.end();
    // The premultiplied image is returned in plain ARGB32, the same format as the swatches.
    return picture.convertToFormat(QImage::Format_ARGB32);
}
