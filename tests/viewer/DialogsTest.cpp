// The program's own dialogs (Qt's, as the planner meets them) under Xvfb: the picture's save dialog
// driven with real keys and clicks, and the message boxes. Each modal dialog is answered by a timer,
// as a hand would.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "DisplayTexts.h"
#include "schedule/PictureExport.h"

namespace {

struct TSeenBox {
    std::string caption, text;
};

// Opens the program's dialogs (Qt's) and plays hand on them: every message box that opens is
// recorded and closed with its OK button, and the save dialog, once open, is handed to the test's
// hand. The answer is the dialog's.
class QtDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        InstallDialogs(nullptr); // Qt's dialogs, whatever a test before installed
        // Its own timer: Qt fires no timer again while its handler runs, and the save dialog's
        // hand waits in its click while a box is open.
        QObject::connect(&boxes, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            seen.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
            widths.push_back(box->width());
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        boxes.start(20);
    }

    QString ask(const std::function<void(QFileDialog&)>& hand) {
        QTimer dialogs;
        bool handed = false;
        QObject::connect(&dialogs, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (handed || dialog == nullptr || !dialog->isVisible()) return;
            handed = true;
            // The dialog opens where the last one was left; the hand starts in the test's folder.
            dialog->setDirectory(folder.path());
            hand(*dialog);
        });
        dialogs.start(20);
        return Dialogs().AskSaveFileName(QStringLiteral("Salvar Imagem"), kPictureDefaultName,
                                         kPictureDefaultSuffix, kPictureFilter);
    }

    // The hand's moves on the dialog.
    static QLineEdit& nameField(QFileDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        EXPECT_NE(field, nullptr);
        return *field;
    }
    static void typeName(QFileDialog& dialog, const QString& name) {
        QLineEdit& field = nameField(dialog);
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&field, Qt::Key_Delete);
        for (const QChar letter : name) {
            if (letter.unicode() < 128)
                QTest::keyClick(&field, letter.toLatin1());
            else // keyClick knows ASCII only; "ã" comes as the key Ã with its text, as a keyboard sends it
                QTest::sendKeyEvent(QTest::Click, &field, Qt::Key(letter.toUpper().unicode()),
                                    QString(letter), Qt::NoModifier);
        }
    }
    // The file type, by the arrow keys on its box: downs from the first.
    static void chooseType(QFileDialog& dialog, int downs) {
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        QTest::keyClick(types, Qt::Key_Home);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(types, Qt::Key_Down);
    }
    // The dialog's button of that role: "Salvar" (accept) or "Cancelar" (reject).
    static QAbstractButton* button(QFileDialog& dialog, QDialogButtonBox::ButtonRole role) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (buttons == nullptr) return nullptr;
        for (QAbstractButton* candidate : buttons->buttons())
            if (buttons->buttonRole(candidate) == role && candidate->isVisible()) return candidate;
        return nullptr;
    }
    static void click(QFileDialog& dialog, QDialogButtonBox::ButtonRole role) {
        QAbstractButton* pushed = button(dialog, role);
        ASSERT_NE(pushed, nullptr);
        QTest::mouseClick(pushed, Qt::LeftButton);
    }

    QTemporaryDir folder;
    QTimer boxes;
    std::vector<TSeenBox> seen;
    std::vector<int> widths;
};

TEST_F(QtDialogsTest, SaveDialogTheChosenTypeGivesANameWithoutExtensionItsExtension) {
    struct Row {
        const char* name;
        int downs; // the type: 0 Bitmap, 1 PNG, 2 JPEG
        bool typeFirst;
        const char* saved;
    };
    const Row rows[] = {
        {"foto", 1, true, "foto.png"},
        {"foto", 1, false, "foto.png"},
        {"foto", 2, true, "foto.jpg"},
        {"foto", 0, true, "foto.bmp"},
        {"foto", -1, true, "foto.bmp"},     // no type chosen: the caller's
                                            // default
        {"foto.png", 2, true, "foto.png"},  // an extension typed after the type is kept
        {"foto.png", 2, false, "foto.jpg"}, // a type chosen after the name changes its extension
    };
    for (const Row& row : rows) {
        const QString answer = ask([&](QFileDialog& dialog) {
            if (row.typeFirst && row.downs >= 0) chooseType(dialog, row.downs);
            typeName(dialog, QLatin1String(row.name));
            if (!row.typeFirst && row.downs >= 0) chooseType(dialog, row.downs);
            click(dialog, QDialogButtonBox::AcceptRole);
        });
        EXPECT_EQ(answer.toStdString(),
                  (folder.path() + QLatin1Char('/') + QLatin1String(row.saved)).toStdString())
            << row.name << " type " << row.downs << (row.typeFirst ? ", chosen first" : ", chosen after");
    }
    EXPECT_TRUE(seen.empty());
}

// A name the system cannot take keeps "Salvar" enabled; "Salvar" then says why and the dialog stays
// open for another name.
TEST_F(QtDialogsTest, SaveDialogANameTheSystemCannotTakeGetsABoxThatSaysWhy) {
    const std::string tooLong = "O nome do arquivo é longo demais (mais de 255 caracteres).";
    struct Row {
        const char* name;
        QString typed;
        std::string said;
    };
    const QString base = folder.path() + QLatin1Char('/');
    const Row rows[] = {
        {"256 letters", base + QString(256, QLatin1Char('a')), tooLong},
        {"252 letters and the extension", base + QString(252, QLatin1Char('a')), tooLong},
        {"128 letters of two bytes", base + QString(128, QChar(0x00E3)), tooLong},
        {"a folder that does not exist", base + QStringLiteral("semPasta/foto"),
         "A pasta \"" + QDir::toNativeSeparators(base + QStringLiteral("semPasta")).toStdString() +
             "\" não existe."},
    };
    for (const Row& row : rows) {
        seen.clear();
        bool saveEnabled = false, stillOpen = false;
        std::string saveText;
        const QString answer = ask([&](QFileDialog& dialog) {
            typeName(dialog, row.typed);
            QTest::qWait(50); // whatever the dialog does on its own after a change
            saveEnabled = button(dialog, QDialogButtonBox::AcceptRole)->isEnabled();
            saveText = button(dialog, QDialogButtonBox::AcceptRole)->text().toStdString();
            click(dialog, QDialogButtonBox::AcceptRole); // returns once the box has been answered
            stillOpen = dialog.isVisible();
            typeName(dialog, QStringLiteral("outra"));
            click(dialog, QDialogButtonBox::AcceptRole);
        });
        EXPECT_TRUE(saveEnabled) << row.name;
        EXPECT_EQ(saveText, "&Salvar") << row.name;
        EXPECT_TRUE(stillOpen) << row.name;
        ASSERT_EQ(seen.size(), 1u) << row.name;
        EXPECT_EQ(seen[0].text, row.said) << row.name;
        EXPECT_EQ(seen[0].caption, kApplicationTitle.toStdString()) << row.name;
        EXPECT_EQ(answer.toStdString(), (base + QStringLiteral("outra.bmp")).toStdString()) << row.name;
    }
}

// A message box is wide enough for a window manager to show its caption whole: the caption in a
// bold title font, and the title bar's icon and buttons beside it (at least 25 px each).
TEST_F(QtDialogsTest, AMessageBoxShowsItsCaptionWhole) {
    QFont title = QApplication::font("QMdiSubWindowTitleBar");
    title.setBold(true);
    const int needed = QFontMetrics(title).horizontalAdvance(kApplicationTitle) + 4 * 25;
    Dialogs().ShowMessage(QStringLiteral("KALDRO INFORMA:\r\rArquivo salvado com sucesso!"),
                          kApplicationTitle);
    Dialogs().ShowInformation(QStringLiteral("Ok."), kApplicationTitle);
    Dialogs().ShowMessage(QStringLiteral("Ok."),
                          QStringLiteral("KALDRO: Verificação do Cronograma de Obras"));
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_GE(widths[0], needed);
    EXPECT_GE(widths[1], needed);
    EXPECT_GE(widths[2], QFontMetrics(title).horizontalAdvance(
                             QStringLiteral("KALDRO: Verificação do Cronograma de Obras")) +
                             4 * 25);
    EXPECT_EQ(seen[0].caption, kApplicationTitle.toStdString());
    EXPECT_EQ(seen[0].text, "KALDRO INFORMA:\n\nArquivo salvado com sucesso!"); // lines broken for the box
}

} // namespace
