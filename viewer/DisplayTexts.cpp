/*
 * Maps a category to its fixed quantity label text, and builds an object's three information lines
 * from its status, volume and planned dates through the TextFormats formatters.
 */
#include "DisplayTexts.h"

#include "T3DObject.h"
#include "TextFormats.h"

QString QuantityText(TCategory category) {
    switch (category) {
    case TCategory::Solo:
        return QStringLiteral("Esc. Solo:\r\nProj. Básico: 1.729.304,53\r\nProj. Execut: ?.???.???,??");
    case TCategory::Rocha:
        return QStringLiteral("Esc. Rocha:\r\nProj. Básico: 2.974.027,01\r\nProj. Execut: ?.???.???,??");
    case TCategory::Barragem:
        return QStringLiteral("Aterros:\r\nProj. Básico: 1.026.821,55\r\nProj. Execut: ?.???.???,??");
    case TCategory::Concretos:
        return QStringLiteral("Concretos:\r\nProj. Básico: 452.619,47\r\nProj. Execut: ???.???,??");
    case TCategory::Geral:
        // Geral breaks out of the switch and, like any value outside the listed cases, gets
        // kQuantityGeneralText.
        break;
    }
    return kQuantityGeneralText;
}

QStringList ObjectInfoLines(const T3DObject& object) {
    QString first = QStringLiteral("Cronograma: ");
    // A status of '0' leaves the first line as the bare caption with no volume.
    if (object.Status != '0')
        first += QString::fromStdString(FormatGeneral(object.Volume, 7)) + QStringLiteral("m3");
    return {first, QStringLiteral("-Inicio: ") + QString::fromStdString(FormatDate(object.PlannedStart)),
            QStringLiteral("-Termino: ") + QString::fromStdString(FormatDate(object.PlannedEnd))};
}
