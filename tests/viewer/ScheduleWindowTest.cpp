// The schedule position, the report dialog and the picture export on the real main window under
// Xvfb: the position's start and steps by keys, menu and a click on Label3; the dialog's text,
// date field and saves; the picture of the view in its formats, wherever the window stands.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

#include <GL/gl.h>

#include "ActivitiesReport.h"
#include "Cp1252.h"
#include "PictureExport.h"
#include "SchedulePosition.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "UAtividades.h"
#include "UGrafico3DD.h"
#include "UglContext.h"
#include "WindowFixture.h"
#include "WindowMenus.h"
#include "WriteFailures.h"

namespace {

// Drives the real main window through the TWindowFixture helpers, using a scene of five named
// objects and a three-line semicolon schedule, and checks what the user sees. Each test opens the
// window with open or openAndLoad. It then acts through key presses, triggered actions or mouse
// clicks, and reads the outcome from ReportDate, Label3 and the step menu items, or from the
// recorder. The recorder logs save-file questions, message boxes and beeps, and supplies the
// chosen path through saveAnswer. ReportDialogTest adds a dialog it owns itself, and
// ScheduleDemoSite loads the demo site instead of these names. Picture checks compare each saved
// file with a framebuffer read-back of Panel1.
const std::vector<std::string> kNames = {"1Cprimeiro", "1Ssolo", "1Rrocha", "gRio", "1Bbarragem"};
// The earliest planned start is 05/11/2015; 1Rrocha and gRio have no line and keep the reference date.
const std::string kSchedule = "1Cprimeiro;05/11/2015;20/12/2015;;;A;10;0\r\n"
                              "1Ssolo;17/03/2016;20/05/2016;;;A;20;0\r\n"
                              "1Bbarragem;20/11/2015;30/01/2016;;;A;30;0\r\n";

// Message-box texts the recorder is expected to log: one after any successful save, one for a
// failed report save and one for a failed picture save.
const QString kSaved = QStringLiteral("KALDRO INFORMA:\r\rArquivo salvado com sucesso!");
const QString kReportFailed = QStringLiteral("KALDRO INFORMA:\r\rFalha ao salvar este relatório!");
const QString kPictureFailed = QStringLiteral("KALDRO INFORMA:\r\rFalha ao salvar esta imagem!");

TDateTime day(const char* text) {
    return ParseDate(text, 2015);
}

// True only if the file opens for writing and every byte is written; a short write counts as
// failure. Tests use it to plant an older file that a failed save must leave untouched.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class ScheduleWindowTest : public TWindowFixture {
  protected:
    ScheduleWindowTest() : TWindowFixture(kNames, kSchedule) {}
    // Beeps count from here: the filter run that ends the load beeps once.
    void onLoaded() override { recorder.beeps = 0; }
    // The step whose item is ticked, 0 unless exactly one is.
    int tickedStep() const {
        int ticked = 0, count = 0;
        const std::pair<QAction*, int> items[] = {{window->Pop1, kStepDaily},
                                                  {window->Pop10, kStepTenDays},
                                                  {window->Pop15, kStepFortnight},
                                                  {window->Pop30, kStepMonthly}};
        for (const auto& [action, days] : items) {
            if (action->isChecked()) {
                ticked = days;
                ++count;
            }
        }
        // With both Pop1 and Pop30 ticked, count is 2 and the result is 0, so a menu that ticks
        // two steps fails the comparison just as one that ticks none does.
        return count == 1 ? ticked : 0;
    }
    // Rebuilds the report through BuildActivitiesReport and ReportMemoText from the window's
    // current model, position, reference date, Label3 text and today's date, so a dialog's text
    // can be compared with it exactly.
    QString expectedReport() const {
        return ReportMemoText(BuildActivitiesReport(window->Model->Objects, window->ReportDate,
                                                    window->ReferenceDate, window->Label3->text(),
                                                    DateTimeFromQDate(QDate::currentDate())));
    }
    // A clear colour that is neither black nor yellow, so a picture of the wrong pixels shows.
    void paintBackground() {
        window->BackgroundR = 0.25f;
        window->BackgroundG = 0.5f;
        window->BackgroundB = 0.75f;
        window->ApplyBackground();
        // The wait of up to 10 s makes sure the new clear colour is on screen before any picture
        // is taken.
        window->RequestFrame();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->Panel1->HasShownFrame(); }, 10000));
    }
    // Saves a picture through Pop1m with the given answer and reads it back.
    QImage savePicture(const QString& file) {
        recorder.saveAnswer = file;
        window->Pop1m->trigger();
        // Reads back whatever the save left at that path, giving a null image if nothing was
        // written.
        return QImage(file);
    }
};

// ---- The schedule position ----

TEST_F(ScheduleWindowTest, PositionStartsOnTheFirstOfTheEarliestMonthAndLabel3ShowsIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(tickedStep(), 30);
    // Before the scene is loaded there is no position: keys tick the step but move nothing.
    key(Qt::Key_PageDown);
    // PageDown moves nothing yet; F5 only changes the ticked step from 30 to 1, and ReportDate
    // stays 0.
    key(Qt::Key_F5);
    EXPECT_EQ(window->ReportDate, 0);
    EXPECT_EQ(tickedStep(), 1);
    key(Qt::Key_F8);
    EXPECT_EQ(window->ReportDate, 0);
    // Before loading, the label keeps its starting text, which differs in spelling and wording
    // from the dated form set after loading.
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Cronograma: Posicão da Obra no 1º Mes"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Ready; }, 30000));
    // The earliest planned start, 05/11/2015, is rounded down to the first of its month.
    EXPECT_EQ(FormatDate(window->ReportDate), "01/11/2015");
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Cronograma: Posição da Obra em 01/11/2015"));
    EXPECT_TRUE(window->Label3->isVisible());
    // The whole line fits the label.
    EXPECT_LE(window->Label3->fontMetrics().horizontalAdvance(window->Label3->text()),
              window->Label3->width());
    // F8 before loading ticked the monthly step again, so loading finds 30 ticked, as at the
    // start.
    EXPECT_EQ(tickedStep(), 30);
}

TEST_F(ScheduleWindowTest, KeysAndMenuItemsStepThePosition) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    struct Step {
        const char* how;
        const char* date;
        int ticked;
    };
    // Each row is applied to the date left by the row before. Picking a step also moves one step
    // forward: from 02/11/2015, F6 ticks 10 days and gives 12/11/2015, and Pop30 from 13/12/2015
    // gives 13/01/2016. PageUp and Voltar1 go back by the ticked step, while PageDown and Avancar1
    // go forward.
    const Step steps[] = {
        {"PageDown", "01/12/2015", 30}, {"PageUp", "01/11/2015", 30}, {"F5", "02/11/2015", 1},
        {"PageDown", "03/11/2015", 1},  {"PageUp", "02/11/2015", 1},  {"F6", "12/11/2015", 10},
        {"PageUp", "02/11/2015", 10},   {"F7", "17/11/2015", 15},     {"Voltar1", "02/11/2015", 15},
        {"Avancar1", "17/11/2015", 15}, {"Pop10", "27/11/2015", 10},  {"Pop1", "28/11/2015", 1},
        {"Pop15", "13/12/2015", 15},    {"Pop30", "13/01/2016", 30},  {"F8", "13/02/2016", 30},
        {"Voltar1", "13/01/2016", 30},  {"PageUp", "13/12/2015", 30},
    };
    // Names that match a key here are pressed as keys; any other name is looked up as a QAction
    // child of the window with that object name.
    const std::pair<const char*, int> keys[] = {{"PageDown", Qt::Key_PageDown},
                                                {"PageUp", Qt::Key_PageUp},
                                                {"F5", Qt::Key_F5},
                                                {"F6", Qt::Key_F6},
                                                {"F7", Qt::Key_F7},
                                                {"F8", Qt::Key_F8}};
    for (const Step& step : steps) {
        const std::string how = step.how;
        bool done = false;
        for (const auto& [name, code] : keys) {
            if (how == name) {
                key(code);
                done = true;
            }
        }
        if (!done) {
            auto* action = window->findChild<QAction*>(QString::fromLatin1(step.how));
            ASSERT_NE(action, nullptr) << how;
            action->trigger();
        }
        EXPECT_EQ(FormatDate(window->ReportDate), step.date) << how;
        EXPECT_EQ(window->Label3->text(),
                  QStringLiteral("Cronograma: Posição da Obra em ") + QString::fromLatin1(step.date))
            << how;
        EXPECT_EQ(tickedStep(), step.ticked) << how;
    }
    // Stepping only moves the position; a beep would mean a filter run had started.
    EXPECT_EQ(recorder.beeps, 0); // no filter ran
}

TEST_F(ScheduleWindowTest, MonthStepFromTheLastOfJanuary) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // A month step keeps the day it started from: 31/01/2016 gives 29/02/2016, the last day of
    // February in a leap year, and then 31/03/2016 rather than 29/03/2016.
    window->SetSchedulePosition(day("31/01/2016"));
    key(Qt::Key_PageDown);
    EXPECT_EQ(FormatDate(window->ReportDate), "29/02/2016");
    key(Qt::Key_PageDown);
    EXPECT_EQ(FormatDate(window->ReportDate), "31/03/2016"); // back to the day it started from
    key(Qt::Key_PageDown);
    EXPECT_EQ(FormatDate(window->ReportDate), "30/04/2016");
    key(Qt::Key_PageUp);
    EXPECT_EQ(FormatDate(window->ReportDate), "31/03/2016");
    // A daily step sets a new day to keep.
    key(Qt::Key_F5);
    EXPECT_EQ(FormatDate(window->ReportDate), "01/04/2016");
    key(Qt::Key_F8);
    EXPECT_EQ(FormatDate(window->ReportDate), "01/05/2016");
    // Starting again from 31/01/2015, the step gives 28/02/2015, because 2015 has no leap day.
    window->SetSchedulePosition(day("31/01/2015"));
    key(Qt::Key_F8);
    EXPECT_EQ(FormatDate(window->ReportDate), "28/02/2015");
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Cronograma: Posição da Obra em 28/02/2015"));
}

TEST_F(ScheduleWindowTest, PositionStaysWithinTheAcceptedDates) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // Positions are held between 01/01/1900 and 31/12/9999. A month after 20/12/9999 is clamped to
    // the last day, a date set before 1900 is raised to the first day, and stepping back from the
    // first day stays there.
    window->SetSchedulePosition(day("20/12/9999"));
    key(Qt::Key_PageDown);
    EXPECT_EQ(FormatDate(window->ReportDate), "31/12/9999");
    window->SetSchedulePosition(EncodeDate(1890, 3, 3));
    EXPECT_EQ(FormatDate(window->ReportDate), "01/01/1900");
    key(Qt::Key_PageUp);
    EXPECT_EQ(FormatDate(window->ReportDate), "01/01/1900");
}

TEST_F(ScheduleWindowTest, ClickOnLabel3OpensTheStepMenu) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    EXPECT_FALSE(window->PopupMenu2->isVisible());
    // The click lands 20 px in from the left, at the label's vertical middle.
    QTest::mouseClick(window->Label3, Qt::LeftButton, {}, QPoint(20, window->Label3->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PopupMenu2->isVisible(); }, 2000));

    QStringList captions, shortcuts;
    for (const QAction* action : window->PopupMenu2->actions()) {
        captions << ItemCaption(*action);
        // For the separator, both the caption and the shortcut come out empty, which is why each
        // list holds an empty entry in third place.
        shortcuts << action->text().section(QLatin1Char('\t'), 1); // the key shown after a tab
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Avançar"), QStringLiteral("Voltar"), QString(),
                                     QStringLiteral("Diário"), QStringLiteral("Decenal"),
                                     QStringLiteral("Quinzenal"), QStringLiteral("Mensal")}));
    EXPECT_EQ(shortcuts,
              (QStringList{QStringLiteral("PgDown"), QStringLiteral("PgUp"), QString(), QStringLiteral("F5"),
                           QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8")}));
    // Just below the position line.
    const QPoint below = window->Label3->mapToGlobal(QPoint(0, window->Label3->height()));
    // The menu must open within 4 px (Manhattan distance) of the label's bottom-left corner.
    EXPECT_LE((window->PopupMenu2->pos() - below).manhattanLength(), 4)
        << window->PopupMenu2->pos().x() << "," << window->PopupMenu2->pos().y();

    QTest::mouseClick(window->PopupMenu2, Qt::LeftButton, {},
                      window->PopupMenu2->actionGeometry(window->Avancar1).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->PopupMenu2->isVisible(); }, 2000));
    // Avancar1 steps by the ticked monthly step, so 01/11/2015 becomes 01/12/2015.
    EXPECT_EQ(FormatDate(window->ReportDate), "01/12/2015");
}

// ---- The report dialog ----

TEST_F(ScheduleWindowTest, ReportOpensModalWithTheBuiltTextAndIsReleased) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    bool seen = false;
    // Runs once the dialog's modal loop is spinning, since trigger blocks until the dialog closes.
    // If another modal widget is active, it is closed so trigger can return, and seen stays false,
    // which fails the test.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFAtividades*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            return;
        }
        seen = true;
        EXPECT_EQ(dialog->size(), QSize(370, 290));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()); // fixed border
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Relatório de Atividades no Período"));
        EXPECT_EQ(dialog->Panel1->geometry(), QRect(0, 0, 370, 41));
        EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Relatório de Atividades no Período"));
        EXPECT_TRUE(dialog->Label1->font().bold() || dialog->Label1->styleSheet().contains("bold"));
        EXPECT_EQ(dialog->Panel2->geometry(), QRect(0, 249, 370, 41));
        EXPECT_EQ(dialog->Memo1->geometry(), QRect(0, 41, 370, 208));
        EXPECT_EQ(dialog->Memo1->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(dialog->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_FALSE(dialog->Memo1->isReadOnly());
        EXPECT_EQ(dialog->BitBtn1->geometry(), QRect(72, 8, 75, 25));
        EXPECT_EQ(dialog->BitBtn1->text(), QStringLiteral("Salvar"));
        EXPECT_FALSE(dialog->BitBtn1->icon().isNull());
        EXPECT_TRUE(dialog->BitBtn1->isEnabled());
        EXPECT_EQ(dialog->BitBtn2->geometry(), QRect(224, 8, 75, 25));
        EXPECT_FALSE(dialog->BitBtn2->icon().isNull());
        EXPECT_TRUE(dialog->BitBtn2->isDefault());
        EXPECT_EQ(dialog->DateTimePicker1->date(), QDate(2015, 11, 1));
        // Centred on the main window (Qt allows for a caption bar it cannot see without a window
        // manager, so the client areas' centres lie a few tens of pixels apart).
        const QPoint offset = dialog->geometry().center() - window->geometry().center();
        EXPECT_LE(offset.manhattanLength(), 60) << offset.x() << "," << offset.y();

        const QString text = dialog->Memo1->toPlainText();
        EXPECT_EQ(text, expectedReport());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Cronograma: Posição da Obra em 01/11/2015\n")));
        // The scene's first object is listed (it starts 05/11/2015, within 10 days).
        EXPECT_EQ(text.count(QStringLiteral("Código: 1Cprimeiro")), 2);
        EXPECT_EQ(text.count(QStringLiteral("Código: 1Bbarragem")), 1);
        QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
    });
    window->ResumonaData1->trigger(); // returns when the dialog has been closed
    EXPECT_TRUE(seen);
    // The dialog must also be destroyed after closing, leaving no TFAtividades child under the
    // window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->findChildren<TFAtividades*>().isEmpty(); }, 2000));
    EXPECT_TRUE(recorder.boxes.empty());
}

class ReportDialogTest : public ScheduleWindowTest {
  protected:
    void openDialog() {
        ASSERT_NO_FATAL_FAILURE(openAndLoad());
        // Owned here, so TearDown can release it before the base tear-down and it never outlives
        // the window it was built from.
        dialog = std::make_unique<TFAtividades>(*window);
        dialog->show(); // not modal here, so the test goes on
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        ASSERT_FALSE(dialog->Memo1->toPlainText().isEmpty());
    }
    // Typed over the whole field, then Enter.
    void type(const QString& text) {
        dialog->DateTimePicker1->setFocus();
        // Selecting everything first makes the keystrokes replace the whole date instead of
        // editing part of it.
        dialog->DateTimePicker1->selectAll();
        QTest::keyClicks(dialog->DateTimePicker1, text);
        QTest::keyClick(dialog->DateTimePicker1, Qt::Key_Return);
    }
    void TearDown() override {
        dialog.reset();
        ScheduleWindowTest::TearDown();
    }
    std::unique_ptr<TFAtividades> dialog;
};

TEST_F(ReportDialogTest, SaveWritesTheEditedTextAsWindows1252WithCrLf) {
    ASSERT_NO_FATAL_FAILURE(openDialog());
    dialog->Memo1->appendPlainText(QStringLiteral("Observação: açude São João"));
    const QString target = path(QStringLiteral("Relatório Ação.txt"));
    recorder.saveAnswer = target;
    QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);

    // The recorder logs the single save question with its default name, suffix and filter, and
    // returns the target path as the answer.
    ASSERT_EQ(recorder.asks.size(), 1u);
    EXPECT_EQ(recorder.asks[0].name, QStringLiteral("KALDRO_Relat100"));
    EXPECT_EQ(recorder.asks[0].suffix, QStringLiteral("txt"));
    EXPECT_EQ(recorder.asks[0].filter, QStringLiteral("Arquivos de Textos (*.txt)"));
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, kSaved);
    EXPECT_EQ(recorder.boxes[0].caption, QStringLiteral("KALDRO: Divare Dinâmico"));
    EXPECT_FALSE(dialog->BitBtn1->isEnabled()); // stays off after a save

    const QByteArray bytes = fileBytes(target);
    // Non-ASCII letters are written as single Windows-1252 bytes, and every line break as CR LF.
    EXPECT_TRUE(bytes.startsWith("Cronograma: Posi\xE7\xE3o da Obra em 01/11/2015\r\n \r\n \r\n"));
    EXPECT_TRUE(bytes.contains(" C\xF3"
                               "digo: 1Cprimeiro\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\nObserva\xE7\xE3o: a\xE7ude S\xE3o Jo\xE3o\r\n"));
    // Every LF belongs to a CR LF pair, so no bare LF is left.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes, ReportFileBytes(dialog->Memo1->toPlainText()));

    // An edit brings "Salvar" back.
    dialog->Memo1->setFocus();
    QTest::keyClicks(dialog->Memo1, QStringLiteral("x"));
    EXPECT_TRUE(dialog->BitBtn1->isEnabled());
}

TEST_F(ReportDialogTest, CancelChangesNothingAndOffersTheDefaultNameAgain) {
    ASSERT_NO_FATAL_FAILURE(openDialog());
    const QString text = dialog->Memo1->toPlainText();
    const QStringList before = QDir(workFolder->Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // An empty answer stands for a cancelled save question.
    recorder.saveAnswer.clear();
    QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    // Cancelling keeps Salvar enabled, and a second click asks again with the same default name.
    EXPECT_TRUE(dialog->BitBtn1->isEnabled());
    QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(recorder.asks.size(), 2u);
    EXPECT_EQ(recorder.asks[0].name, QStringLiteral("KALDRO_Relat100"));
    EXPECT_EQ(recorder.asks[1].name, QStringLiteral("KALDRO_Relat100"));
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_TRUE(dialog->BitBtn1->isEnabled());
    EXPECT_EQ(dialog->Memo1->toPlainText(), text);
    EXPECT_EQ(QDir(workFolder->Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(ReportDialogTest, ReadOnlyFolderGivesTheFailureMessageAndNoFile) {
    ASSERT_NO_FATAL_FAILURE(openDialog());
    const QString folder = path(QStringLiteral("somenteLeitura"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = QDir(folder).filePath(QStringLiteral("relatorio.txt"));
    recorder.saveAnswer = target;
    {
        // The read-only state is limited to the block, so it covers the single click only.
        TReadOnlyFolder readOnly(folder);
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    }
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, kReportFailed);
    EXPECT_FALSE(QFile::exists(target));
    // The failed save leaves no file at all in that folder, not even a hidden one.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(dialog->BitBtn1->isEnabled()); // the text can be saved again

    // Saved again elsewhere: now it works.
    recorder.saveAnswer = path(QStringLiteral("relatorio.txt"));
    QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[1].text, kSaved);
}

TEST_F(ReportDialogTest, SaveThatFailsMidwayKeepsTheOldFile) {
    ASSERT_NO_FATAL_FAILURE(openDialog());
    const QString target = path(QStringLiteral("antigo.txt"));
    ASSERT_TRUE(writeBytes(target, "relatorio de ontem\r\n"));
    recorder.saveAnswer = target;
    // The report must be longer than the 200-byte limit below, or the write would finish and
    // nothing would fail.
    ASSERT_GT(ReportFileBytes(dialog->Memo1->toPlainText()).size(), 200);
    {
        TFileSizeLimit limit(200); // the medium fills up after 200 bytes of the new report
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    }
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, kReportFailed);
    // The earlier contents survive byte for byte, so the failed write never replaced the old file.
    EXPECT_EQ(fileBytes(target), QByteArray("relatorio de ontem\r\n"));
    EXPECT_TRUE(dialog->BitBtn1->isEnabled());
}

TEST_F(ReportDialogTest, DateFieldMovesThePositionAndRebuildsTheText) {
    ASSERT_NO_FATAL_FAILURE(openDialog());
    // The field accepts exactly the range the position is clamped to.
    EXPECT_EQ(dialog->DateTimePicker1->minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(dialog->DateTimePicker1->maximumDate(), QDate(9999, 12, 31));
    type(QStringLiteral("20/11/2015"));
    EXPECT_EQ(FormatDate(window->ReportDate), "20/11/2015");
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Cronograma: Posição da Obra em 20/11/2015"));
    // The date is read on Enter without closing the dialog.
    EXPECT_TRUE(dialog->isVisible()) << "Enter reads the date; it does not close the report";
    const QString text = dialog->Memo1->toPlainText();
    EXPECT_EQ(text, expectedReport());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cronograma: Posição da Obra em 20/11/2015\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("4) Atividades concluídas até :20/11/2015\n")));
    // Both dated activities now run.
    EXPECT_TRUE(
        text.contains(QStringLiteral("executação nesta data:\n \n"
                                     "  - Início: 05/11/2015 Término: 20/12/2015 Código: 1Cprimeiro\n"
                                     "  - Início: 20/11/2015 Término: 30/01/2016 Código: 1Bbarragem\n\n")));

    // The arrow keys step a day, from a date typed and not yet read too.
    QTest::keyClick(dialog->DateTimePicker1, Qt::Key_Up);
    EXPECT_EQ(FormatDate(window->ReportDate), "21/11/2015");
    EXPECT_EQ(dialog->DateTimePicker1->text(), QStringLiteral("21/11/2015"));
    dialog->DateTimePicker1->selectAll();
    QTest::keyClicks(dialog->DateTimePicker1, QStringLiteral("15/03/2016"));
    QTest::keyClick(dialog->DateTimePicker1, Qt::Key_Down);
    EXPECT_EQ(FormatDate(window->ReportDate), "14/03/2016");
}

// A whole date typed is the date kept, whatever the field held before; a day that does not exist
// is refused with a message and nothing moves.
TEST_F(ReportDialogTest, TypedDatesAreKeptOrRefused) {
    ASSERT_NO_FATAL_FAILURE(openDialog());
    struct Typed {
        const char* before;
        const char* typed;
        const char* after; // nullptr: refused
    };
    const Typed cases[] = {
        {"15/06/2015", "29/02/2016", "29/02/2016"}, // a leap day over a year without one
        {"15/06/2016", "31/10/2016", "31/10/2016"}, // the 31st over a month of 30 days
        {"31/01/2016", "30/04/2016", "30/04/2016"}, {"15/06/2016", "31/02/2016", nullptr},
        {"15/06/2016", "29/02/2015", nullptr},      {"15/06/2016", "00/10/2016", nullptr},
        {"15/06/2016", "12/13/2016", nullptr},      {"15/06/2016", "3/10/2016", nullptr}, // incomplete
    };
    for (const Typed& c : cases) {
        // Each case starts from its own position: SetSchedulePosition moves the window, FormShow
        // reloads the field from it, and clearing the boxes lets a single refusal be counted.
        SCOPED_TRACE(c.typed);
        window->SetSchedulePosition(day(c.before));
        dialog->FormShow();
        recorder.boxes.clear();
        type(QString::fromLatin1(c.typed));
        if (c.after != nullptr) {
            EXPECT_EQ(FormatDate(window->ReportDate), c.after);
            EXPECT_EQ(dialog->DateTimePicker1->text(), QString::fromLatin1(c.after));
            EXPECT_TRUE(recorder.boxes.empty());
            EXPECT_TRUE(dialog->Memo1->toPlainText().contains(QStringLiteral("concluídas até :") + c.after));
        } else {
            // A refused date leaves both the position and the field text at the earlier date, and
            // shows one message whose fixed opening is checked.
            EXPECT_EQ(FormatDate(window->ReportDate), c.before);
            EXPECT_EQ(dialog->DateTimePicker1->text(), QString::fromLatin1(c.before));
            ASSERT_EQ(recorder.boxes.size(), 1u);
            EXPECT_TRUE(recorder.boxes[0].text.startsWith(QStringLiteral("KALDRO INFORMA:\r\rA data ")));
        }
    }
    // Leaving the field for another control reads it too; another window coming up does not. The
    // focus events are sent, not asked of the window system, which other tests share.
    window->SetSchedulePosition(day("15/06/2015"));
    dialog->FormShow();
    dialog->DateTimePicker1->selectAll();
    // Digits only, without slashes, still make up the whole date 29/02/2016.
    QTest::keyClicks(dialog->DateTimePicker1, QStringLiteral("29022016"));
    QFocusEvent toAnotherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(dialog->DateTimePicker1, &toAnotherWindow);
    // A focus loss with ActiveWindowFocusReason leaves the position alone, while TabFocusReason
    // reads the field.
    EXPECT_EQ(FormatDate(window->ReportDate), "15/06/2015");
    QFocusEvent toTheText(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(dialog->DateTimePicker1, &toTheText);
    EXPECT_EQ(FormatDate(window->ReportDate), "29/02/2016");
}

// ---- The picture ----

TEST_F(ScheduleWindowTest, PictureCancelWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const QStringList before = QDir(workFolder->Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    recorder.saveAnswer.clear();
    window->Pop1m->trigger();
    ASSERT_EQ(recorder.asks.size(), 1u);
    // The picture question offers Imagem001.bmp, and its filter lists bmp, png and jpg.
    EXPECT_EQ(recorder.asks[0].name, QStringLiteral("Imagem001.bmp"));
    EXPECT_EQ(recorder.asks[0].suffix, QStringLiteral("bmp"));
    EXPECT_TRUE(recorder.asks[0].filter.contains(QStringLiteral("(*.bmp)")));
    EXPECT_TRUE(recorder.asks[0].filter.contains(QStringLiteral("(*.png)")));
    EXPECT_TRUE(recorder.asks[0].filter.contains(QStringLiteral("*.jpg")));
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(QDir(workFolder->Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// Pixels of picture that differ from readBack outside the caption lines' box.
int differingOutsideCaptions(const QImage& picture, const QImage& readBack, const QString& scheduleLine) {
    const QFontMetrics metrics(QApplication::font());
    const int captionRight =
        10 +
        std::max(metrics.horizontalAdvance(scheduleLine), metrics.horizontalAdvance(kPictureProductLine)) + 4;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool caption = y >= picture.height() - 40 && x >= 10 && x < captionRight;
            if (!caption && (picture.pixel(x, y) & 0xFFFFFF) != (readBack.pixel(x, y) & 0xFFFFFF))
                ++differing;
        }
    }
    return differing;
}

// Counts pixels whose RGB is exactly 0xFFFF00 in rows top to bottom - 1 across the full width.
int yellowPixels(const QImage& image, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00) ++count;
    return count;
}

TEST_F(ScheduleWindowTest, PictureIsTheViewWithTwoYellowCaptionLines) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_NO_FATAL_FAILURE(paintBackground());
    const QString file = path(QStringLiteral("Imagem001.bmp"));
    const QImage picture = savePicture(file);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, kSaved);
    ASSERT_FALSE(picture.isNull());
    // At the window's starting size, Panel1 is 800 by 450, and the saved picture matches it.
    EXPECT_EQ(picture.size(), QSize(800, 450));
    EXPECT_TRUE(fileBytes(file).startsWith("BM"));

    // The read-back from Panel1's framebuffer is the reference: every pixel outside the caption
    // box must match it.
    const QImage readBack = window->Panel1->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(readBack.size(), picture.size());
    EXPECT_EQ(differingOutsideCaptions(picture, readBack, window->Label3->text()), 0);
    // The view shows the scene's clear colour and objects, not a blank image.
    EXPECT_EQ(picture.pixel(799, 0) & 0xFFFFFF, readBack.pixel(799, 0) & 0xFFFFFF);
    EXPECT_NE(picture.pixel(799, 0) & 0xFFFFFF, 0u);

    // Yellow text in each caption row, none in the view itself there.
    EXPECT_GT(yellowPixels(picture, 410, 430), 20);
    EXPECT_GT(yellowPixels(picture, 430, 450), 20);
    EXPECT_EQ(yellowPixels(readBack, 410, 450), 0);
    EXPECT_EQ(yellowPixels(picture, 0, 410), 0);
    // The lines start at x = 10.
    int leftmost = picture.width();
    for (int y = 410; y < 450; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0xFFFF00) leftmost = std::min(leftmost, x);
    // Between 10 and 14 allows a few pixels of space to the left of the first glyph.
    EXPECT_GE(leftmost, 10);
    EXPECT_LE(leftmost, 14);
}

TEST_F(ScheduleWindowTest, PictureFormatFollowsTheName) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_NO_FATAL_FAILURE(paintBackground());
    // Each name is paired with the leading bytes that its format's standard files begin with. An
    // unknown suffix such as xyz is saved as BMP, and the suffix is matched without regard to
    // case.
    const std::pair<const char*, QByteArray> rows[] = {
        {"vista.png", QByteArray("\x89PNG\r\n\x1A\n")},
        {"vista.jpg", QByteArray("\xFF\xD8\xFF")},
        {"vista.JPEG", QByteArray("\xFF\xD8\xFF")},
        {"vista.xyz", QByteArray("BM")},
        {"vista.bmp", QByteArray("BM")},
    };
    for (const auto& [name, signature] : rows) {
        const QString file = path(QString::fromLatin1(name));
        const QImage picture = savePicture(file);
        EXPECT_TRUE(fileBytes(file).startsWith(signature)) << name;
        EXPECT_EQ(picture.size(), QSize(800, 450)) << name;
    }
    // The lossless formats hold the same pixels.
    EXPECT_EQ(QImage(path(QStringLiteral("vista.png"))).convertToFormat(QImage::Format_RGB32),
              QImage(path(QStringLiteral("vista.bmp"))).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(recorder.boxes.size(), std::size(rows));
    for (const RecordedBox& box : recorder.boxes)
        EXPECT_EQ(box.text, kSaved);
}

TEST_F(ScheduleWindowTest, PictureOfTheScreenSizedWindowHasThePanelsSize) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_NO_FATAL_FAILURE(paintBackground());
    const QSize screen = window->screen()->size();
    // Height minus 30 leaves room that a maximised window would not have. The wait ends once
    // Panel1 spans the screen width.
    window->resize(screen.width(), screen.height() - 30); // as the maximised window stands
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Panel1->width() == screen.width(); }, 5000));
    const QSize panel = window->Panel1->size();
    // A panel of a different size proves that the picture follows the panel and not a fixed 800 by
    // 450.
    ASSERT_NE(panel, QSize(800, 450));
    const QImage picture = savePicture(path(QStringLiteral("grande.bmp")));
    EXPECT_EQ(picture.size(), panel);
    const QImage readBack = window->Panel1->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(differingOutsideCaptions(picture, readBack, window->Label3->text()), 0);
    EXPECT_GT(yellowPixels(picture, panel.height() - 40, panel.height() - 20), 20);
    EXPECT_GT(yellowPixels(picture, panel.height() - 20, panel.height()), 20);
}

TEST_F(ScheduleWindowTest, WindowHalfOffTheScreenAndCoveredStillGivesTheWholeView) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_NO_FATAL_FAILURE(paintBackground());
    const QSize screen = window->screen()->size();
    // Only the window's top-left 400 by 300 stays on the screen; the rest lies past the right and
    // bottom edges.
    const QPoint place(screen.width() - 400, screen.height() - 300);
    window->move(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == place; }, 3000));
    // Something red over the part of the view that is still on the screen.
    QWidget cover;
    // A tooltip that appears without activating lies over the panel's top-left 300 by 150 without
    // taking focus or moving the main window.
    cover.setAttribute(Qt::WA_ShowWithoutActivating);
    cover.setWindowFlags(Qt::ToolTip);
    cover.setStyleSheet(QStringLiteral("background: red;"));
    cover.setGeometry(QRect(window->Panel1->mapToGlobal(QPoint(0, 0)), QSize(300, 150)));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    ASSERT_EQ(window->pos(), place);

    const QImage picture = savePicture(path(QStringLiteral("fora.png")));
    ASSERT_EQ(picture.size(), QSize(800, 450));
    const QImage readBack = window->Panel1->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(differingOutsideCaptions(picture, readBack, window->Label3->text()), 0);
    // The right half lies off the screen and still holds the clear colour; nothing red anywhere.
    EXPECT_NE(picture.pixel(780, 20) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture.pixel(780, 20) & 0xFFFFFF, readBack.pixel(780, 20) & 0xFFFFFF);
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0xFF0000) ++red;
    EXPECT_EQ(red, 0);
}

TEST_F(ScheduleWindowTest, PictureIntoAReadOnlyFolderGivesTheFailureMessage) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const QString folder = path(QStringLiteral("fechada"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("Imagem001.bmp"));
    {
        TReadOnlyFolder readOnly(folder);
        recorder.saveAnswer = file;
        window->Pop1m->trigger();
    }
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, kPictureFailed);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ScheduleWindowTest, PictureThatFailsMidwayKeepsTheOldFile) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const QString file = path(QStringLiteral("Imagem001.bmp"));
    ASSERT_TRUE(writeBytes(file, "imagem de ontem"));
    {
        // An 800 by 450 BMP at 3 bytes per pixel needs about 800 × 450 × 3 = 1,080,000 bytes, far
        // above the 10,000-byte limit, so the write must fail partway.
        TFileSizeLimit limit(10000); // an 800 by 450 picture needs about a megabyte
        recorder.saveAnswer = file;
        window->Pop1m->trigger();
    }
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, kPictureFailed);
    EXPECT_EQ(fileBytes(file), QByteArray("imagem de ontem"));
}

// ---- The demo site ----

class ScheduleDemoSite : public TWindowFixture {
  protected:
    ScheduleDemoSite() : TWindowFixture(TDemoSite{}) {}
};

TEST_F(ScheduleDemoSite, PositionStartsOnTheEarliestPlannedMonth) {
    // The earliest planned start in the demo's schedule file, read here on its own.
    const QByteArray schedule = fileBytes(path(QStringLiteral("0_Resources/KaldroVodaz.csv")));
    // Reads the demo's CSV directly. Lines with fewer than two fields, starts that do not parse as
    // dd/MM/yyyy and the date 01/05/2015 are all skipped, and the minimum of the rest is kept.
    QDate earliest;
    for (const QByteArray& line : schedule.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(';');
        if (fields.size() < 2) continue;
        const QDate start = QDate::fromString(QString::fromLatin1(fields[1]), QStringLiteral("dd/MM/yyyy"));
        if (start.isValid() && start != QDate(2015, 5, 1) && (!earliest.isValid() || start < earliest))
            earliest = start;
    }
    ASSERT_TRUE(earliest.isValid());

    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // The window's position is expected on the first of the earliest month, as with the small
    // schedule above.
    const QDate expected(earliest.year(), earliest.month(), 1);
    EXPECT_EQ(QDateFromDateTime(window->ReportDate), expected);
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Cronograma: Posição da Obra em ") +
                                          expected.toString(QStringLiteral("dd/MM/yyyy")));
    // Keys go to the window handle; PageDown and PageUp move a month and back, because the monthly
    // step is ticked at the start.
    QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
    EXPECT_EQ(QDateFromDateTime(window->ReportDate), expected.addMonths(1));
    QTest::keyClick(window->windowHandle(), Qt::Key_PageUp);
    EXPECT_EQ(QDateFromDateTime(window->ReportDate), expected);
}

} // namespace
