// divare-icon FOLDER SIZE...: writes FOLDER/SIZExSIZE/apps/divare.png for every size, the layout
// of an icon theme, for the install. Run by the build.
#include <QDir>
#include <QString>
#include <cstdio>

#include "DivareIcon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("uso: divare-icon PASTA TAMANHO...\n", stderr);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "divare-icon: tamanho inválido: %s\n", argv[i]);
            return 2;
        }
        const QString folder = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = QDir(folder).filePath(QStringLiteral("divare.png"));
        if (!QDir().mkpath(folder) || !DivareIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "divare-icon: não foi possível gravar %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
