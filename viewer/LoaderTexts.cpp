/*
 * Decodes loader bytes as strict UTF-8 and, on any decoding error, reads them all again as
 * Windows-1252 through Cp1252ToUtf8.
 */
#include "LoaderTexts.h"

#include <QStringDecoder>

#include "Cp1252.h"

QString TextFromLoader(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!decoder.hasError()) return text;
    return NameForDisplay(bytes);
}

QString NameForDisplay(std::string_view name) {
    return QString::fromStdString(Cp1252ToUtf8(name));
}
