#include "SceneFileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString shownName(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString closingLine() {
    return QStringLiteral("\r\rO Divare Dinâmico será encerrado.");
}

} // namespace

QString NativeFilePath(const QString& windowsPath) {
    return QString::fromStdString(NativePath(windowsPath.toStdString()));
}

QString GroupThousands(std::int64_t value) {
    const bool negative = value < 0;
    QString digits = QString::number(negative ? -value : value);
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}

std::optional<QString> SceneFileProblem(const QString& path) {
    const QString header = QStringLiteral("KALDRO INFORMA:\r\r");
    QFileInfo info(path);
    if (!info.exists()) {
        return header + QStringLiteral("O arquivo da cena 3D não foi encontrado:\r") + shownName(path) +
               QStringLiteral("\r\rInicie o Divare Dinâmico na pasta que contém as pastas %1 e %2, "
                              "ou indique essa pasta ao iniciá-lo: Divare PASTA-DA-OBRA.")
                   .arg(QString::fromUtf8(kMapFolder.data(), kMapFolder.size()),
                        QString::fromUtf8(kResourceFolder.data(), kResourceFolder.size())) +
               closingLine();
    }
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        const QString reason =
            info.isDir() ? QStringLiteral("é uma pasta, não um arquivo") : file.errorString();
        return header + QStringLiteral("Não foi possível abrir o arquivo da cena 3D:\r") + shownName(path) +
               QStringLiteral("\r(") + reason + QStringLiteral(")") + closingLine();
    }
    const std::int64_t size = file.size();
    const QByteArray start = file.read(2);
    file.close();
    if (size != kSceneFileSize) {
        return header + QStringLiteral("O arquivo da cena 3D não tem o tamanho esperado:\r") +
               shownName(path) + QStringLiteral("\rTamanho encontrado: ") + GroupThousands(size) +
               QStringLiteral(" bytes; tamanho esperado: ") + GroupThousands(kSceneFileSize) +
               QStringLiteral(" bytes.") + closingLine();
    }
    // A 3DS file starts with its main chunk, id 0x4D4D stored little-endian.
    if (start != QByteArrayLiteral("\x4D\x4D")) {
        return header + QStringLiteral("O arquivo da cena 3D não é uma cena 3DS:\r") + shownName(path) +
               QStringLiteral("\rO arquivo tem o tamanho esperado, mas não começa como um arquivo 3DS "
                              "(bloco principal 4D4D). Ele pode estar corrompido ou ter sido trocado por "
                              "outro arquivo de mesmo nome.") +
               closingLine();
    }
    return std::nullopt;
}
