// The texts around the view: fixed captions, the quantity text of a category and the object
// information lines. Plain functions, no widgets.
#pragma once

#include <QString>
#include <QStringList>

#include "ObjectFilters.h"

class T3DObject;

// The 4D video's save dialog.
inline const QString kVideoDefaultName = QStringLiteral("Simulacao4D.mp4");
inline const QString kVideoFilter = QStringLiteral("Vídeos MP4 (*.mp4)");
inline const QString kApplicationTitle = QStringLiteral("KALDRO: Divare Dinâmico");
inline const QString kMakerAddress = QStringLiteral("www.kaldro.com.br");
inline const QString kMakerUrl = QStringLiteral("http://www.kaldro.com.br");
inline const QString kWindowCaption = QStringLiteral("KALDRO: ") + kMakerAddress;

inline const QString kTitleText = QStringLiteral("KALDRO: MÓDULO VODAZ (Projeto Básico x Projeto Executivo)");
inline const QString kProjectLoadingText = QStringLiteral("UHE Exemplo - Carregando...");
inline const QString kScheduleDesignText = QStringLiteral("Cronograma: Posicão da Obra no 1º Mes");
inline const QString kScheduleLoadingText = QStringLiteral("Abrindo Projetos 3D (Básico e Executivo)...");
inline const QString kScheduleLoadedText = QStringLiteral("Projetos Carregados.");
inline const QString kQuantityWaitText = QStringLiteral("Aguarde... ");
inline const QString kQuantityGeneralText = QStringLiteral("Volumes");
inline const QString kPanelCaption =
    QStringLiteral("O carregamento pode demorar de alguns segundos a até poucos minutos. Aguarde...");

// The quantity label's text for the chosen category; the lines are separated by CR LF.
QString QuantityText(TCategory category);

// The information box lines for one object: "Cronograma: " with the volume unless the status is
// '0', then the planned start and end dates.
QStringList ObjectInfoLines(const T3DObject& object);
