// The 4D view on the real main window under Xvfb: the mode by F9 and the menu, today's frame
// when it is off, playback, the picture with the legend and the schedule check's dialog.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <GL/gl.h>

#include "DateField.h"
#include "Legend4D.h"
#include "ObjectState4D.h"
#include "PopupShown.h"
#include "ScheduleCheck.h"
#include "ScheduleCheckDialog.h"
#include "SchedulePosition.h"
#include "SiteSettings.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "Tint4D.h"
#include "UGrafico3DD.h"
#include "UglContext.h"
#include "WindowFixture.h"
#include "schedule/SchedulePlayer.h"
#include "schedule/StatusDateDialog.h"

namespace {

TDateTime day(const char* text) {
    return ParseDate(text, 2015);
}

const std::vector<std::string> kNames = {"1Cprimeiro", "1Ssolo", "1Rrocha", "gRio", "1Bbarragem"};
// 1Rrocha and gRio have no line; the works run from 05/11/2015 to 20/05/2016.
const std::string kSchedule = "1Cprimeiro;05/11/2015;20/12/2015;06/11/2015;18/12/2015;C;10;0\r\n"
                              "1Ssolo;17/03/2016;20/05/2016;;;P;20;0\r\n"
                              "1Bbarragem;20/11/2015;30/01/2016;25/11/2015;;A;30;0\r\n"
                              "1Bbarragem;01/01/2017;30/01/2017;;;P;30;0\r\n";

class Simulation4DWindowTest : public TWindowFixture {
  protected:
    Simulation4DWindowTest() : TWindowFixture(kNames, kSchedule) {}
    void onLoaded() override {
        ASSERT_TRUE(window->RenderContextCreated());
        // A clear colour that is not black, so the legend's dark band shows.
        window->BackgroundR = 0.25f;
        window->BackgroundG = 0.5f;
        window->BackgroundB = 0.75f;
        window->ApplyBackground();
    }
    QImage grab() { return window->Panel1->GrabPicture(); }
    std::vector<TState4D> expectedStates() const {
        std::vector<TState4D> states;
        ObjectStates4D(window->Model->Objects, window->ReportDate, window->ReferenceDate,
                       window->Player().StatusDate(), states);
        return states;
    }
};

TEST_F(Simulation4DWindowTest, F9SwitchesTheModeAndOffGivesTodaysFrameExactly) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    EXPECT_FALSE(window->Simulacao4D1->isChecked());
    EXPECT_FALSE(window->Player().Mode4D());
    const QImage today = grab();
    ASSERT_FALSE(today.isNull());

    key(Qt::Key_F9);
    EXPECT_TRUE(window->Simulacao4D1->isChecked());
    EXPECT_TRUE(window->Player().Mode4D());
    EXPECT_EQ(window->Player().States(), expectedStates());
    const QImage on = grab();
    EXPECT_NE(on, today);
    // The legend's dark band in the top-right corner, over the blue clear colour.
    const QColor corner = on.pixelColor(on.width() - 8 - 296, 10);
    EXPECT_LT(corner.blue(), 100);
    EXPECT_GT(today.pixelColor(today.width() - 8 - 296, 10).blue(), 150);

    // A step moves the states along.
    key(Qt::Key_PageDown);
    EXPECT_EQ(FormatDate(window->ReportDate), "01/12/2015");
    EXPECT_EQ(window->Player().States(), expectedStates());
    EXPECT_EQ(window->Player().States()[2], TState4D::AsToday);     // no line
    EXPECT_EQ(window->Player().States()[0], TState4D::InExecution); // 06/11 to 18/12
    EXPECT_EQ(window->Player().States()[4], TState4D::InExecution); // first line wins: started 25/11
    EXPECT_EQ(window->Player().States()[1], TState4D::NotStarted);

    window->Simulacao4D1->trigger(); // the menu item, off again
    EXPECT_FALSE(window->Player().Mode4D());
    key(Qt::Key_PageUp);
    EXPECT_EQ(grab(), today) << "with the mode off the frame is exactly today's";
}

// F9 pressed while the scene loads: the first frames of the loaded scene are already the 4D view.
TEST_F(Simulation4DWindowTest, ModeChosenDuringTheLoadShowsTheStatesOnceLoaded) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_FALSE(window->Ready);
    key(Qt::Key_F9);
    EXPECT_TRUE(window->Player().Mode4D());
    EXPECT_EQ(window->Player().View4D(), nullptr); // nothing loaded to draw by
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Ready; }, 30000));
    EXPECT_EQ(window->Player().States(), expectedStates());
    ASSERT_NE(window->Player().View4D(), nullptr);
    EXPECT_EQ(window->Player().States()[0], TState4D::NotStarted); // 01/11/2015, before 05/11
}

// A held F9 or F12: the first press switches, the key's auto-repeat does not switch back and forth.
TEST_F(Simulation4DWindowTest, HeldSwitchKeysSwitchOnce) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    auto press = [&](int code, bool autoRepeat) {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(window->windowHandle(), &event);
    };
    press(Qt::Key_F9, false);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_F9, true);
    EXPECT_TRUE(window->Player().Mode4D());
    press(Qt::Key_F12, false);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_F12, true);
    EXPECT_TRUE(window->Player().Playing());
    press(Qt::Key_F12, false);
    ASSERT_FALSE(window->Player().Playing());
    const TDateTime before = window->ReportDate;
    press(Qt::Key_PageDown, true); // a step key repeats
    press(Qt::Key_PageDown, true);
    EXPECT_EQ(window->ReportDate,
              StepSchedulePosition(StepSchedulePosition(before, kStepMonthly, 1), kStepMonthly, 1));
}

// Closing while the schedule plays: playback stops with the model, its item is cleared and no tick
// comes after.
TEST_F(Simulation4DWindowTest, ClosingWhilePlayingStopsPlayback) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    key(Qt::Key_F12);
    ASSERT_TRUE(window->Player().Playing());
    ASSERT_TRUE(window->Reproduzir1->isChecked());
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->Player().Playing());
    EXPECT_FALSE(window->Reproduzir1->isChecked());
    const TDateTime closedAt = window->ReportDate;
    QTest::qWait(900); // two playback intervals
    EXPECT_EQ(window->ReportDate, closedAt);
}

// An open menu takes the keys; the window's function keys still act, once, and close it.
TEST_F(Simulation4DWindowTest, FunctionKeysActOnceWhileAMenuIsOpen) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    for (QMenu* menu : {window->PopupMenu1, window->PopupMenu2}) {
        const bool before = window->Player().Mode4D();
        ASSERT_TRUE(PopupShown(menu, window->Panel1->mapToGlobal(QPoint(400, 100))));
        QTest::keyClick(menu->windowHandle(), Qt::Key_F9);
        QTest::qWait(50);
        EXPECT_EQ(window->Player().Mode4D(), !before) << menu->objectName().toStdString();
        EXPECT_FALSE(menu->isVisible()) << menu->objectName().toStdString();
    }
    const std::string position = FormatDate(window->ReportDate);
    ASSERT_TRUE(PopupShown(window->PopupMenu2, window->Panel1->mapToGlobal(QPoint(400, 100))));
    QTest::keyClick(window->PopupMenu2->windowHandle(), Qt::Key_F5); // daily step, one day on
    QTest::qWait(50);
    EXPECT_TRUE(window->Pop1->isChecked());
    EXPECT_NE(FormatDate(window->ReportDate), position);
}

TEST_F(Simulation4DWindowTest, GhostChoiceAndPictureShowTheView) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    key(Qt::Key_F9);
    const QImage ghosts = grab();
    window->Fantasma1->trigger();
    EXPECT_FALSE(window->Fantasma1->isChecked());
    const QImage hidden = grab();
    EXPECT_NE(hidden, ghosts) << "the legend names the other choice";

    // The saved picture is the view as drawn, legend included, with its caption lines.
    const QString file = workFolder->FilePath(QStringLiteral("quadro4d.png"));
    recorder.saveAnswer = file;
    window->Pop1m->trigger();
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(picture.width() - 8 - 296, 10),
              hidden.pixelColor(hidden.width() - 8 - 296, 10));
    EXPECT_LT(picture.pixelColor(picture.width() - 8 - 296, 10).blue(), 100);
}

TEST_F(Simulation4DWindowTest, PlaybackAdvancesStaysInteractiveAndStopsAtTheEnd) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const TDateTime start = window->ReportDate;
    key(Qt::Key_F12);
    EXPECT_TRUE(window->Player().Playing());
    EXPECT_TRUE(window->Player().Mode4D()) << "playing switches the view on";
    EXPECT_TRUE(window->Reproduzir1->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->ReportDate > start; }, 5000));
    EXPECT_EQ(window->Player().States(), expectedStates());
    // Interactive meanwhile: a key still moves the camera.
    const float eyeY = window->EyeY;
    key(Qt::Key_W);
    EXPECT_EQ(window->EyeY, eyeY - 10);
    // F12 stops, the menu item plays on.
    key(Qt::Key_F12);
    EXPECT_FALSE(window->Player().Playing());
    const TDateTime stopped = window->ReportDate;
    QTest::qWait(900);
    EXPECT_EQ(window->ReportDate, stopped);
    window->Reproduzir1->trigger();
    EXPECT_TRUE(window->Player().Playing());
    const TDateTime end =
        EndOfWorks(window->Model->Objects, window->ReferenceDate, window->Player().StatusDate());
    EXPECT_EQ(FormatDate(end), "20/05/2016");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Player().Playing(); }, 20000));
    EXPECT_GE(window->ReportDate, end);
    EXPECT_LT(window->ReportDate, end + 31) << "stops at the first step past the end";
    EXPECT_FALSE(window->Reproduzir1->isChecked());
    // Played to the end: the next play starts from the beginning again.
    window->Reproduzir1->trigger();
    EXPECT_EQ(window->ReportDate, start);
    window->Simulacao4D1->trigger(); // the view off stops playback
    EXPECT_FALSE(window->Player().Playing());
}

TEST_F(Simulation4DWindowTest, CheckDialogShowsTheCheckAndWritesTemplateLinesToANewFile) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const QString schedulePath = workFolder->FilePath(QStringLiteral("0_Resources/KaldroVodaz.csv"));
    const QByteArray scheduleBefore = fileBytes(schedulePath);
    const TScheduleCheck check =
        CheckSchedule(window->Model->Objects, scheduleBefore.toStdString(), CurrentYear());
    const QString target = workFolder->FilePath(QStringLiteral("novas.csv"));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFVerificaCronograma*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            return;
        }
        seen = true;
        EXPECT_EQ(dialog->Memo1->toPlainText(), QString::fromStdString(check.Text));
        EXPECT_TRUE(dialog->Memo1->toPlainText().contains(QStringLiteral("\"1Rrocha\"")));
        EXPECT_TRUE(dialog->Memo1->toPlainText().contains(QStringLiteral("linhas 3, 4 (vale a linha 3)")));
        ASSERT_TRUE(dialog->BitBtn1->isEnabled());
        // Never into the schedule itself.
        recorder.saveAnswer = schedulePath;
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        recorder.saveAnswer = target;
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
    });
    window->VerificarCronograma1->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(fileBytes(schedulePath), scheduleBefore);
    EXPECT_EQ(fileBytes(target).toStdString(),
              "1Rrocha;01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n"
              "gRio;01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n");
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("não são gravadas no próprio cronograma")));
    EXPECT_EQ(recorder.boxes[1].text, QStringLiteral("KALDRO INFORMA:\r\rArquivo salvado com sucesso!"));
}

// The pace items choose how fast playback steps, and their ticks follow the choice.
TEST_F(Simulation4DWindowTest, PaceItemsChooseThePlaybackPace) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    EXPECT_TRUE(window->Velocidade1b->isChecked());
    const struct {
        QAction* item;
        int pace;
    } rows[] = {{window->Velocidade1a, kPaceFast},
                {window->Velocidade1c, kPaceSlow},
                {window->Velocidade1b, kPaceNormal}};
    for (const auto& row : rows) {
        row.item->trigger();
        EXPECT_EQ(window->Player().PaceMs(), row.pace);
        for (QAction* item : {window->Velocidade1a, window->Velocidade1b, window->Velocidade1c})
            EXPECT_EQ(item->isChecked(), item == row.item) << item->text().toStdString();
    }
    // The pace is the playback timer's interval.
    window->Velocidade1a->trigger();
    auto* timer = window->Player().findChild<QTimer*>(QStringLiteral("Timer6"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), kPaceFast);
}

// The legend counts what the view shows: hiding objects through the menu or the filters counts again.
TEST_F(Simulation4DWindowTest, LegendCountsTheShownObjects) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    window->Simulacao4D1->trigger();
    window->SetSchedulePosition(day("05/12/2015"));
    auto shown = [&] {
        int total = 0;
        for (int count : window->Player().Counts())
            total += count;
        return total;
    };
    const int before = shown();
    EXPECT_GT(before, 0);
    window->SpeedButton11Click(); // the object list, which "Esconder Todos" acts on
    window->Pop1i->trigger();     // "Esconder Todos"
    EXPECT_EQ(shown(), 0);
    window->Pop1h->trigger(); // "Mostrar Todos"
    EXPECT_EQ(shown(), static_cast<int>(window->Model->Objects.size()));
    window->ApplyFilters();
    EXPECT_EQ(shown(), before);
}

// The status date: the schedule's latest actual date until the planner chooses another through
// "Data de Status...", which the viewer remembers for the site and never writes to the schedule.
TEST_F(Simulation4DWindowTest, StatusDateIsChosenRememberedForTheSiteAndUndone) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const QString site = workFolder->Path();
    RememberStatusDate(site, 0);
    const QByteArray schedule = fileBytes(path(QStringLiteral("0_Resources/KaldroVodaz.csv")));
    EXPECT_EQ(FormatDate(window->Player().StatusDate()), "18/12/2015");

    // Answers the modal dialog once it is up.
    auto answer = [&](const std::function<void(TFDataStatus&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<TFDataStatus*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        window->DataStatus1->trigger();
    };
    answer([](TFDataStatus& dialog) {
        EXPECT_EQ(dialog.DateTimePicker1->text(), QStringLiteral("18/12/2015"));
        dialog.DateTimePicker1->setFocus();
        dialog.DateTimePicker1->selectAll();
        QTest::keyClicks(dialog.DateTimePicker1, QStringLiteral("31/12/2015"));
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    });
    EXPECT_EQ(FormatDate(window->Player().StatusDate()), "31/12/2015");
    EXPECT_EQ(FormatDate(RememberedStatusDate(site)), "31/12/2015");
    window->Simulacao4D1->trigger();
    window->SetSchedulePosition(day("15/01/2016"));
    // 1Bbarragem, started 25/11 and planned to 30/01, runs on in the forecast.
    EXPECT_EQ(window->Player().States()[4], TState4D::InExecution);

    // The next start of the viewer on this site reads from the same date.
    window.reset();
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    EXPECT_EQ(FormatDate(window->Player().StatusDate()), "31/12/2015");
    EXPECT_TRUE(window->Player().StatusDateChosen());

    // A day that does not exist is refused and the dialog stays open; Enter takes a valid one.
    answer([&](TFDataStatus& dialog) {
        recorder.boxes.clear();
        dialog.DateTimePicker1->setFocus();
        dialog.DateTimePicker1->selectAll();
        QTest::keyClicks(dialog.DateTimePicker1, QStringLiteral("31/02/2016"));
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].text,
                  QStringLiteral("KALDRO INFORMA:\r\rA data 31/02/2016 não existe no calendário."));
        dialog.DateTimePicker1->selectAll();
        QTest::keyClicks(dialog.DateTimePicker1, QStringLiteral("29/02/2016"));
        QTest::keyClick(dialog.DateTimePicker1, Qt::Key_Return);
    });
    EXPECT_EQ(FormatDate(window->Player().StatusDate()), "29/02/2016");

    // Cancel changes nothing, also with a half-typed date; the schedule's own date undoes the choice.
    answer([&](TFDataStatus& dialog) {
        recorder.boxes.clear();
        dialog.DateTimePicker1->setFocus();
        dialog.DateTimePicker1->selectAll();
        QTest::keyClicks(dialog.DateTimePicker1, QStringLiteral("3/1"));
        QTest::mouseClick(dialog.BitBtn3, Qt::LeftButton);
        EXPECT_TRUE(recorder.boxes.empty());
    });
    EXPECT_EQ(FormatDate(window->Player().StatusDate()), "29/02/2016");
    answer([](TFDataStatus& dialog) {
        dialog.DateTimePicker1->setDate(QDate(2016, 3, 1));
        QTest::mouseClick(dialog.BitBtn3, Qt::LeftButton);
    });
    EXPECT_EQ(FormatDate(window->Player().StatusDate()), "29/02/2016");
    answer([](TFDataStatus& dialog) {
        EXPECT_EQ(dialog.BitBtn1->text(), QStringLiteral("Usar a do Cronograma (18/12/2015)"));
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    });
    EXPECT_EQ(FormatDate(window->Player().StatusDate()), "18/12/2015");
    EXPECT_FALSE(window->Player().StatusDateChosen());
    EXPECT_EQ(RememberedStatusDate(site), 0);
    EXPECT_EQ(fileBytes(path(QStringLiteral("0_Resources/KaldroVodaz.csv"))), schedule);
}

#ifdef DIVARE_INSPECT_PATH
// divare-inspect and the window read the same states from the same files: one rule for both.
TEST_F(Simulation4DWindowTest, InspectorAndWindowShowTheSameStates) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    window->Simulacao4D1->trigger();
    auto inspect = [&](const QString& position, const QString& statusDate) {
        QStringList arguments = {QStringLiteral("0_ModMaps/DuZUVO.TGA"),
                                 QStringLiteral("0_Resources/KaldroVodaz.csv"), QStringLiteral("--4d"),
                                 position, QStringLiteral("--json")};
        if (!statusDate.isEmpty()) arguments << QStringLiteral("--status-date") << statusDate;
        QProcess process;
        process.setWorkingDirectory(workFolder->Path());
        process.start(QStringLiteral(DIVARE_INSPECT_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    };
    for (const QString& statusDate : {QString(), QStringLiteral("01/12/2015")}) {
        if (!statusDate.isEmpty()) window->Player().SetStatusDate(day(statusDate.toLatin1().constData()));
        for (const char* position :
             {"01/11/2015", "05/11/2015", "15/12/2015", "10/01/2016", "01/03/2016", "01/06/2016"}) {
            SCOPED_TRACE(std::string(position) + " " + statusDate.toStdString());
            window->SetSchedulePosition(day(position));
            const QJsonObject inspected = inspect(QString::fromLatin1(position), statusDate);
            EXPECT_EQ(inspected.value(QStringLiteral("StatusDate")).toString().toStdString(),
                      FormatDate(window->Player().StatusDate()));
            const QJsonArray objects = inspected.value(QStringLiteral("Objects")).toArray();
            const std::vector<TState4D>& states = window->Player().States();
            ASSERT_EQ(objects.size(), static_cast<qsizetype>(states.size()));
            for (qsizetype i = 0; i < objects.size(); ++i) {
                const QJsonObject object = objects[i].toObject();
                EXPECT_EQ(object.value(QStringLiteral("Name")).toString().toStdString(),
                          window->Model->Objects[static_cast<std::size_t>(i)]->Name);
                EXPECT_EQ(object.value(QStringLiteral("State")).toString().toStdString(),
                          State4DName(states[static_cast<std::size_t>(i)]));
            }
        }
    }
}
#endif

// The legend picture needs fonts, so it is tested here with the GUI application.
TEST(Legend4D, NamesTheDatesThePlaybackTheGhostChoiceAndTheCounts) {
    TLegend4D legend;
    legend.Position = EncodeDate(2016, 10, 31);
    legend.StatusDate = EncodeDate(2016, 10, 31);
    legend.Counts[static_cast<int>(TState4D::InExecution)] = 12;
    legend.Counts[static_cast<int>(TState4D::Late)] = 3;
    legend.Counts[static_cast<int>(TState4D::NoDate)] = 1;
    EXPECT_EQ(Legend4DTitle(legend), QStringLiteral("Simulação 4D em 31/10/2016"));
    EXPECT_EQ(Legend4DStatusLine(legend), QStringLiteral("Data de status: 31/10/2016"));
    EXPECT_EQ(Legend4DRows(legend),
              (QStringList{QStringLiteral("Em execução: 12"), QStringLiteral("Atrasado: 3"),
                           QStringLiteral("Concluído: 0"), QStringLiteral("Não iniciado (fantasma): 0"),
                           QStringLiteral("Sem datas no cronograma: 1")}));
    legend.Playing = true;
    legend.Position += 1;
    EXPECT_EQ(Legend4DTitle(legend), QStringLiteral("Simulação 4D em 01/11/2016 (reproduzindo)"));
    EXPECT_EQ(Legend4DStatusLine(legend), QStringLiteral("Data de status: 31/10/2016 - PREVISÃO"));
    legend.StatusDateChosen = true;
    EXPECT_EQ(Legend4DStatusLine(legend),
              QStringLiteral("Data de status: 31/10/2016 (escolhida) - PREVISÃO"));
    legend.StatusDate = 0;
    EXPECT_EQ(Legend4DStatusLine(legend), QStringLiteral("Sem data de status"));

    const QImage ghosts = Legend4DPicture(legend);
    legend.Ghosts = false;
    EXPECT_EQ(Legend4DRows(legend)[3], QStringLiteral("Não iniciado (oculto): 0"));
    const QImage hidden = Legend4DPicture(legend);
    ASSERT_FALSE(ghosts.isNull());
    EXPECT_EQ(ghosts.size(), hidden.size());
    EXPECT_NE(ghosts, hidden);
    // A translucent dark band: the view shows through it.
    const QColor corner = ghosts.pixelColor(1, 1);
    EXPECT_EQ(corner.red(), 0);
    EXPECT_GT(corner.alpha(), 100);
    EXPECT_LT(corner.alpha(), 255);
}

// The mean colour (0..255) and luma of a swatch's pixels that keep(x, y) selects.
struct SwatchMean {
    double Rgb[3] = {};
    double Luma() const { return 0.299 * Rgb[0] + 0.587 * Rgb[1] + 0.114 * Rgb[2]; }
};
SwatchMean swatchMean(const QImage& swatch, const std::function<bool(int, int)>& keep) {
    SwatchMean mean;
    int count = 0;
    for (int y = 0; y < swatch.height(); ++y)
        for (int x = 0; x < swatch.width(); ++x) {
            if (!keep(x, y)) continue;
            const QColor c = swatch.pixelColor(x, y);
            mean.Rgb[0] += c.red();
            mean.Rgb[1] += c.green();
            mean.Rgb[2] += c.blue();
            ++count;
        }
    for (double& channel : mean.Rgb)
        channel /= count > 0 ? count : 1;
    return mean;
}
double distance(const SwatchMean& a, const SwatchMean& b) {
    return std::hypot(a.Rgb[0] - b.Rgb[0], a.Rgb[1] - b.Rgb[1], a.Rgb[2] - b.Rgb[2]);
}

// The swatches are computed the way the frame draws: the same tints, lit, and the same stripes.
TEST(Legend4D, SwatchesShowTheLookOfEachState) {
    const QImage running = Legend4DSwatch(TState4D::InExecution, true);
    const QImage late = Legend4DSwatch(TState4D::Late, true);
    const QImage finished = Legend4DSwatch(TState4D::Finished, true);
    const QImage ghost = Legend4DSwatch(TState4D::NotStarted, true);
    const QImage hidden = Legend4DSwatch(TState4D::NotStarted, false);
    ASSERT_FALSE(finished.isNull());
    EXPECT_EQ(Legend4DSwatch(TState4D::NoDate, true), finished) << "no dates: the own look";
    EXPECT_EQ(Legend4DSwatch(TState4D::Finished, false), finished);

    const int w = finished.width(), h = finished.height();
    auto all = [](int, int) { return true; };
    // On screen the stripes run down to the right; the swatch's rows run down from the top.
    auto onStripe = [h](int x, int y) { return OnLateStripe(x, h - 1 - y); };
    auto offStripe = [h](int x, int y) { return !OnLateStripe(x, h - 1 - y); };
    const SwatchMean base = swatchMean(finished, all);
    EXPECT_GE(distance(swatchMean(running, all), base), 40);
    EXPECT_GE(distance(swatchMean(late, all), base), 40);
    EXPECT_GE(distance(swatchMean(late, all), swatchMean(running, all)), 40);
    EXPECT_GT(swatchMean(late, offStripe).Luma() - swatchMean(late, onStripe).Luma(), 25) << "late: striped";
    EXPECT_LT(std::abs(swatchMean(running, offStripe).Luma() - swatchMean(running, onStripe).Luma()), 6);
    const SwatchMean lateMean = swatchMean(late, all);
    EXPECT_GT(lateMean.Rgb[2], lateMean.Rgb[0]) << "violet, never the vegetation's red";

    // Lit from the top left: the left third brighter than the right third, tinted or not (unlit,
    // the two would differ by the grain's noise alone, a point or two).
    auto left = [w](int x, int) { return x < w / 3; };
    auto right = [w](int x, int) { return x >= w - w / 3; };
    for (const QImage* swatch : {&finished, &running, &late})
        EXPECT_GT(swatchMean(*swatch, left).Luma() - swatchMean(*swatch, right).Luma(), 8);
    // Grain: neighbouring pixels of the own look differ, as a textured surface's do.
    int grainy = 0;
    for (int x = 1; x < w; ++x)
        grainy += finished.pixelColor(x, h / 2) != finished.pixelColor(x - 1, h / 2);
    EXPECT_GT(grainy, w / 2);

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(finished.pixelColor(x, y).alpha(), 255);
            ASSERT_EQ(hidden.pixelColor(x, y).alpha(), 0) << "hidden work: an empty swatch";
            ASSERT_NEAR(ghost.pixelColor(x, y).alphaF(), kGhostLook.Alpha, 0.01) << "a translucent ghost";
        }
}

} // namespace
