#include "WindowsIconFile.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include "DivareIcon.h"

namespace {

constexpr int kDirectoryBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kBitmapHeaderBytes = 40;

void putU16(QByteArray& bytes, int value) {
    const quint16 little = qToLittleEndian(static_cast<quint16>(value));
    bytes.append(reinterpret_cast<const char*>(&little), 2);
}

void putU32(QByteArray& bytes, qint64 value) {
    const quint32 little = qToLittleEndian(static_cast<quint32>(value));
    bytes.append(reinterpret_cast<const char*>(&little), 4);
}

QByteArray pngOf(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// A device-independent bitmap as icons hold it: the header says twice the height (colour rows,
// then the mask's), rows run bottom-up, colour is BGRA, and the mask has a set bit where the picture
// is fully transparent, each row padded to 32 bits.
QByteArray bitmapOf(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int size = argb.width();
    const int maskRowBytes = (size + 31) / 32 * 4;
    QByteArray bytes;
    putU32(bytes, kBitmapHeaderBytes);
    putU32(bytes, size);
    putU32(bytes, 2 * size);
    putU16(bytes, 1);  // planes
    putU16(bytes, 32); // bits per pixel
    putU32(bytes, 0);  // no compression
    putU32(bytes, static_cast<qint64>(size) * size * 4 + static_cast<qint64>(maskRowBytes) * size);
    for (int i = 0; i < 4; ++i)
        putU32(bytes, 0); // resolution and palette: none
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            const char bgra[4] = {static_cast<char>(qBlue(row[x])), static_cast<char>(qGreen(row[x])),
                                  static_cast<char>(qRed(row[x])), static_cast<char>(qAlpha(row[x]))};
            bytes.append(bgra, 4);
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray mask(maskRowBytes, '\0');
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < size; ++x)
            if (qAlpha(row[x]) == 0) mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        bytes.append(mask);
    }
    return bytes;
}

} // namespace

QByteArray WindowsIconFile(const std::vector<int>& sizes) {
    if (sizes.empty()) return {};
    std::vector<QByteArray> images;
    for (const int size : sizes) {
        if (size < 1 || size > 256) return {};
        const QImage picture = DivareIcon(size);
        images.push_back(size == 256 ? pngOf(picture) : bitmapOf(picture));
    }
    QByteArray file;
    putU16(file, 0); // reserved
    putU16(file, 1); // an icon, not a cursor
    putU16(file, static_cast<int>(sizes.size()));
    qint64 offset = kDirectoryBytes + kEntryBytes * static_cast<qint64>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const char side = static_cast<char>(sizes[i] == 256 ? 0 : sizes[i]); // 0 stands for 256
        file.append(side).append(side).append('\0').append('\0');            // no palette, reserved
        putU16(file, 1);
        putU16(file, 32);
        putU32(file, images[i].size());
        putU32(file, offset);
        offset += images[i].size();
    }
    for (const QByteArray& image : images)
        file.append(image);
    return file;
}
