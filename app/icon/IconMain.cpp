// divare-icon FOLDER SIZE...: writes FOLDER/SIZExSIZE/apps/divare.png for every size, the layout
// of an icon theme, for the install. divare-icon --ico FILE SIZE...: one Windows icon file holding
// every size, for the Windows build's resource. Run by the build.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstring>
#include <vector>

#include "DivareIcon.h"
#include "WindowsIconFile.h"

namespace {

bool sizeOf(const char* text, int largest, int& size) {
    bool ok = false;
    size = QString::fromLatin1(text).toInt(&ok);
    if (ok && size >= 8 && size <= largest) return true;
    std::fprintf(stderr, "divare-icon: tamanho inválido: %s\n", text);
    return false;
}

int writeWindowsIcon(const char* file, int count, char** sizeTexts) {
    std::vector<int> sizes;
    for (int i = 0; i < count; ++i) {
        int size = 0;
        if (!sizeOf(sizeTexts[i], 256, size)) return 2;
        sizes.push_back(size);
    }
    QFile out(QString::fromLocal8Bit(file));
    const QByteArray bytes = WindowsIconFile(sizes);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "divare-icon: não foi possível gravar %s\n", file);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--ico") == 0) return writeWindowsIcon(argv[2], argc - 3, argv + 3);
    if (argc < 3) {
        std::fputs("uso: divare-icon PASTA TAMANHO...\n     divare-icon --ico ARQUIVO TAMANHO...\n", stderr);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        int size = 0;
        if (!sizeOf(argv[i], 1024, size)) return 2;
        const QString folder = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = QDir(folder).filePath(QStringLiteral("divare.png"));
        if (!QDir().mkpath(folder) || !DivareIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "divare-icon: não foi possível gravar %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
