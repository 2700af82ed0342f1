// The picture the planner saves of the view: the rendered frame with two yellow caption lines,
// written in the format its file name asks for.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

inline const QString kPictureProductLine = QStringLiteral("KALDRO: Divare do Planejamento Atualizado");
inline const QString kPictureDefaultName = QStringLiteral("Imagem001.bmp");
inline const QString kPictureDefaultSuffix = QStringLiteral("bmp");
inline const QString kPictureFilter =
    QStringLiteral("Imagens Bitmap (*.bmp);;Imagens PNG (*.png);;Imagens JPEG (*.jpg *.jpeg)");

// "png" for .png, "jpg" for .jpg and .jpeg, "bmp" for any other name (case ignored).
QByteArray PictureFormatFor(const QString& fileName);

// The two caption rows: their top edges lie at H - 40 and H - 20 of a picture H pixels high.
inline int ScheduleCaptionTop(int pictureHeight) {
    return pictureHeight - 40;
}
inline int ProductCaptionTop(int pictureHeight) {
    return pictureHeight - 20;
}

// A copy of frame with the schedule line (Label3's text) and the product line drawn in yellow
// (255, 255, 0) on a transparent background, left edge at x = 10, in the default font.
QImage CaptionedPicture(const QImage& frame, const QString& scheduleLine);

// Writes picture to path in PictureFormatFor(path) through SaveFileWhole.
bool SavePicture(const QImage& picture, const QString& path);
