/*
 * Turns a rendered frame into the picture the planner saves. CaptionedPicture paints the schedule
 * line and the product line in yellow near the bottom edge of an opaque copy. SavePicture writes
 * it in the format PictureFormatFor reads from the file name, through SaveFileWhole, so a failed
 * write leaves the old file in place.
 */
#include "PictureExport.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include "SafeSave.h"

namespace {

constexpr int kCaptionLeft = 10;
constexpr int kCaptionRowHeight = 20;
constexpr int kJpegQuality = 90;

} // namespace

QByteArray PictureFormatFor(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png")) return QByteArrayLiteral("png");
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return QByteArrayLiteral("jpg");
    return QByteArrayLiteral("bmp");
}

QImage CaptionedPicture(const QImage& frame, const QString& scheduleLine) {
    // An opaque RGB32 copy: the caller's frame is left untouched and the saved picture carries no
    // alpha channel.
    QImage picture = frame.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1); // captions are placed in the picture's own pixels
    const int width = picture.width(), height = picture.height();
    QPainter painter(&picture);
    painter.setPen(QColor(255, 255, 0));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.drawText(QRect(kCaptionLeft, ScheduleCaptionTop(height), width, kCaptionRowHeight), flags,
                     scheduleLine);
    painter.drawText(QRect(kCaptionLeft, ProductCaptionTop(height), width, kCaptionRowHeight), flags,
                     kPictureProductLine);
    painter.end();
    return picture;
}

bool SavePicture(const QImage& picture, const QString& path) {
    const QByteArray format = PictureFormatFor(path);
    return SaveFileWhole(path, [&](QIODevice& device) {
        QImageWriter writer(&device, format);
        // Only JPEG takes a quality setting; PNG and BMP are written as they are.
        if (format == "jpg") writer.setQuality(kJpegQuality);
        return writer.write(picture);
    });
}
