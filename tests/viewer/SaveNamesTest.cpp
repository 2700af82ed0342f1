// The save dialog's plain rules without a display: the extension a chosen file type gives, and
// the names the system cannot take with what the planner is told.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "SaveNames.h"
#include "schedule/PictureExport.h"

namespace {

TEST(SaveNames, TheChosenFileTypeGivesTheExtension) {
    struct Row {
        const char* filter;
        const char* suffix;
    };
    const Row rows[] = {
        {"Imagens Bitmap (*.bmp)", "bmp"},
        {"Imagens PNG (*.png)", "png"},
        {"Imagens JPEG (*.jpg *.jpeg)", "jpg"}, // the first pattern
        {"Cronogramas (*.csv)", "csv"},
        {"Relatório (Texto) (*.txt)", "txt"}, // the last parentheses hold the patterns
        {"*.png", "png"},                     // patterns alone
        {"Todos os arquivos (*)", ""},
        {"Todos (*.*)", ""},
        {"Texto (*.tx?)", ""},
        {"Sem padrão", ""},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FilterSuffix(QString::fromUtf8(row.filter)).toStdString(), row.suffix) << row.filter;
    // Every type of the picture's save dialog names its own extension.
    for (const QString& filter : kPictureFilter.split(QStringLiteral(";;")))
        EXPECT_FALSE(FilterSuffix(filter).isEmpty()) << filter.toStdString();
}

// The name typed in a folder, with the extension of the file type chosen, as the dialog answers it.
TEST(SaveNames, ATypedNameTakesTheChosenTypesExtension) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("fotos")));
    const QString png = QStringLiteral("Imagens PNG (*.png)");
    const QString all = QStringLiteral("Todos os arquivos (*)");
    struct Row {
        const char* typed;
        QString filter;
        QString path;
    };
    const Row rows[] = {
        {"foto", png, folder + "/foto.png"},
        {"foto", QStringLiteral("Imagens JPEG (*.jpg *.jpeg)"), folder + "/foto.jpg"},
        {"foto", all, folder + "/foto.bmp"},     // the type names no extension: the caller's
        {"foto.jpg", png, folder + "/foto.jpg"}, // an extension typed stays
        {"foto.v2", png, folder + "/foto.v2"},
        {"fotos", png, folder + "/fotos"},               // a folder: the dialog opens it
        {"fotos/foto", png, folder + "/fotos/foto.png"}, // a name in a folder below
        {"../foto", png, QFileInfo(folder).absolutePath() + "/foto.png"},
        {"/outra/foto", png, "/outra/foto.png"}, // a whole path
        {"~/foto", png, QDir::homePath() + "/foto.png"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TypedSavePath(folder, QString::fromUtf8(row.typed), row.filter, QStringLiteral("bmp"))
                      .toStdString(),
                  row.path.toStdString())
            << row.typed << " with " << row.filter.toStdString();
}

TEST(SaveNames, NamesTheSystemCannotTakeAreExplained) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    QFile file(folder + QStringLiteral("/arquivo.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::string tooLong = "O nome do arquivo é longo demais (mais de 255 caracteres).";
    auto missing = [](const QString& path) {
        return ("A pasta \"" + QDir::toNativeSeparators(path) + "\" não existe.").toStdString();
    };
    struct Row {
        const char* name;
        QString path;
        std::string problem; // empty: the system takes it
    };
    const Row rows[] = {
        {"a plain name", folder + "/foto.png", ""},
        {"255 bytes", folder + "/" + QString(251, QLatin1Char('a')) + ".png", ""},
        {"256 bytes", folder + "/" + QString(252, QLatin1Char('a')) + ".png", tooLong},
        {"128 letters of two bytes each: 256 bytes", folder + "/" + QString(128, QChar(0x00E3)), tooLong},
        {"127 of them and a letter: 255 bytes", folder + "/" + QString(127, QChar(0x00E3)) + "a", ""},
        {"a folder that does not exist", folder + "/semPasta/foto.png", missing(folder + "/semPasta")},
        {"a file as the folder", folder + "/arquivo.txt/foto.png",
         ("\"" + QDir::toNativeSeparators(folder + "/arquivo.txt") + "\" é um arquivo, não uma pasta.")
             .toStdString()},
        {"an existing folder, which the dialog opens", folder, ""},
        {"an existing file, which the dialog offers to replace", folder + "/arquivo.txt", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SaveNameProblem(row.path).toStdString(), row.problem) << row.name;
}

} // namespace
