// "Gravar Vídeo 4D" under Xvfb: what it opens with on a small site, the request each field gives,
// the line that follows the typing, and the dates it refuses while staying open. Shown, never
// executed: no test waits on a modal loop.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DateField.h"
#include "DisplayTexts.h"
#include "RecordingDialogs.h"
#include "ScheduledObjects.h"
#include "TextFormats.h"
#include "VideoDialog.h"

namespace {

TDateTime date(int year, int month, int day) {
    return EncodeDate(year, month, day);
}

const TDateTime kReference = date(2020, 1, 1);

// Works over 2016, planned only, and one object the 4D view does not date.
const std::vector<TScheduledObject> kSite = {
    {"1SEscavação", date(2016, 1, 1), date(2016, 6, 30), 0, 0, 'P', 100},
    {"1CBloco B1", date(2016, 3, 1), date(2016, 12, 31), 0, 0, 'P', 100},
    {"gTerreno", date(2010, 1, 1), date(2030, 1, 1), 0, 0, 'P', 0},
};

QStringList itemTexts(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

class VideoDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        objects = ScheduledObjects(kSite, kReference);
        // Builds the scheduled objects from kSite, opens the dialog on them with kStepFortnight
        // and a 1001 × 601 view, and waits until it is exposed so that typed keys and clicks reach
        // shown widgets. The first test expects that view size to be offered as "Da vista (1000 ×
        // 600)".
        dialog = std::make_unique<TVideoDialog>(objects, kReference, 0, kStepFortnight, QSize(1001, 601));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Typed over the whole field; not yet read.
    static void type(TDateField* field, const QString& text) {
        // Selecting first makes the keys replace the whole date rather than insert into the text
        // already there.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void record() { QTest::mouseClick(dialog->RecordButton, Qt::LeftButton); }
    // Both checks are needed: a refused date leaves the dialog visible, and result() alone could
    // still hold an earlier outcome.
    bool accepted() const { return !dialog->isVisible() && dialog->result() == QDialog::Accepted; }

    // The tests read boxes.boxes for every message box the dialog raised, so an empty vector means
    // nothing was said. Members are destroyed in reverse order, so the dialog goes before objects
    // and boxes.
    TRecordingDialogs boxes;
    std::vector<std::unique_ptr<T3DObject>> objects;
    std::unique_ptr<TVideoDialog> dialog;
};

TEST_F(VideoDialogTest, OpensOnTheSchedulesRangeAndThePlayersStep) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Gravar Vídeo 4D"));
    // The range runs from the earliest start to the latest end among the works, 01/01 to 31/12 of
    // 2016.
    EXPECT_EQ(dialog->FirstDate->text(), QStringLiteral("01/01/2016"));
    EXPECT_EQ(dialog->LastDate->text(), QStringLiteral("31/12/2016"));
    EXPECT_EQ(itemTexts(*dialog->StepBox),
              QStringList({QStringLiteral("Diário"), QStringLiteral("Decenal"), QStringLiteral("Quinzenal"),
                           QStringLiteral("Mensal")}));
    EXPECT_EQ(dialog->StepBox->currentText(), QStringLiteral("Quinzenal"));
    // The spin box shows a comma as the decimal separator, which the typed "2,5" case below
    // depends on.
    EXPECT_EQ(dialog->SecondsBox->text(), QStringLiteral("1,00"));
    EXPECT_EQ(dialog->SecondsBox->minimum(), 0.04);
    EXPECT_EQ(dialog->SecondsBox->maximum(), 60.0);
    EXPECT_EQ(itemTexts(*dialog->SizeBox),
              QStringList({QStringLiteral("Da vista (1000 × 600)"), QStringLiteral("1280 × 720"),
                           QStringLiteral("1920 × 1080")}));
    EXPECT_EQ(dialog->SizeBox->currentText(), QStringLiteral("1280 × 720"));
    EXPECT_EQ(itemTexts(*dialog->ViewBox),
              QStringList({QStringLiteral("Vista atual"), QStringLiteral("Vista Inicial"),
                           QStringLiteral("Geral 1 (Montante)"), QStringLiteral("Geral 2 (Jusante)"),
                           QStringLiteral("Geral 3 (Montante)")}));
    EXPECT_EQ(dialog->ViewBox->currentText(), QStringLiteral("Vista atual"));
    // Every 15 days from 01/01 (25 dates up to 26/12), then 31/12.
    EXPECT_EQ(dialog->Summary->text(), QStringLiteral("26 datas, 650 quadros, 26 s"));
    // Fixed: the layout sets its size and the planner cannot drag it.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_LT(dialog->width(), 600);

    // With the defaults untouched, recording is accepted at once and raises no box.
    record();
    EXPECT_TRUE(accepted());
    EXPECT_TRUE(boxes.boxes.empty());
    const TVideoRequest request = dialog->Request();
    EXPECT_EQ(FormatDate(request.First), "01/01/2016");
    EXPECT_EQ(FormatDate(request.Last), "31/12/2016");
    EXPECT_EQ(request.StepDays, kStepFortnight);
    EXPECT_EQ(request.SecondsPerStep, 1.0);
    EXPECT_EQ(request.Size, QSize(1280, 720));
    EXPECT_EQ(request.View, TVideoView::Current);
}

TEST(VideoDialogSteps, APlayersStepNotOfferedOpensMonthly) {
    const auto objects = ScheduledObjects(kSite, kReference);
    // A step of 7 is not one of the four offered choices, so the box falls back to monthly and the
    // request carries kStepMonthly.
    TVideoDialog dialog(objects, kReference, 0, 7, QSize(800, 600));
    EXPECT_EQ(dialog.StepBox->currentText(), QStringLiteral("Mensal"));
    EXPECT_EQ(dialog.Request().StepDays, kStepMonthly);
}

// One field changed as a planner would, then "Gravar...": the request differs from the defaults
// in that field alone, and the line under the fields has followed.
struct FieldRow {
    const char* name;
    std::function<void(TVideoDialog&)> change;
    std::function<void(TVideoRequest&)> expected; // applied to the defaults
    const char* summary;
};

// gtest calls this to print a parameter in failure output; it prints only the name, since the
// row's functions cannot be printed.
void PrintTo(const FieldRow& row, std::ostream* out) {
    *out << row.name;
}

class VideoDialogFields : public VideoDialogTest, public ::testing::WithParamInterface<FieldRow> {};

TEST_P(VideoDialogFields, GiveTheirRequest) {
    const FieldRow& row = GetParam();
    // The defaults are read before the change, so each row has to state only the one field it
    // alters.
    TVideoRequest expected = dialog->Request();
    row.expected(expected);
    row.change(*dialog);
    // The summary line is checked before recording, showing that it follows the change without any
    // read.
    EXPECT_EQ(dialog->Summary->text().toStdString(), row.summary);
    record();
    ASSERT_TRUE(accepted());
    EXPECT_TRUE(boxes.boxes.empty());
    const TVideoRequest got = dialog->Request();
    EXPECT_EQ(FormatDate(got.First), FormatDate(expected.First));
    EXPECT_EQ(FormatDate(got.Last), FormatDate(expected.Last));
    EXPECT_EQ(got.StepDays, expected.StepDays);
    // EXPECT_DOUBLE_EQ is used because 1.5 comes from a spin step rather than being typed.
    EXPECT_DOUBLE_EQ(got.SecondsPerStep, expected.SecondsPerStep);
    EXPECT_EQ(got.Size, expected.Size);
    EXPECT_EQ(got.View, expected.View);
}

// Each summary gives frames = dates × round(seconds × 25), and its time is frames / 25. Example:
// daily over the leap year 2016 gives 366 dates, 9150 frames and 366 s, shown as 6 min 6 s. Ten
// days gives 37 dates from 01/01 to 27/12, plus 31/12, for 38. At 2,5 s, 1638 frames are 65.52 s,
// shown as 1 min 6 s; at 1,5 s, 26 × 38 = 988 frames are 39.52 s, shown as 39,52 s.
INSTANTIATE_TEST_SUITE_P(
    Dialog, VideoDialogFields,
    ::testing::Values(
        FieldRow{"first date typed",
                 [](TVideoDialog& d) {
                     // From 01/07, every 15 days up to 28/12 gives 13 dates, and 31/12 makes 14,
                     // which at 25 frames each is 350 frames.
                     d.FirstDate->selectAll();
                     QTest::keyClicks(d.FirstDate, QStringLiteral("01/07/2016"));
                 },
                 [](TVideoRequest& r) { r.First = date(2016, 7, 1); }, "14 datas, 350 quadros, 14 s"},
        FieldRow{"last date stepped back a day",
                 [](TVideoDialog& d) { QTest::keyClick(d.LastDate, Qt::Key_Down); },
                 [](TVideoRequest& r) { r.Last = date(2016, 12, 30); }, "26 datas, 650 quadros, 26 s"},
        FieldRow{"daily", [](TVideoDialog& d) { QTest::keyClick(d.StepBox, Qt::Key_Home); },
                 [](TVideoRequest& r) { r.StepDays = kStepDaily; }, "366 datas, 9.150 quadros, 6 min 6 s"},
        FieldRow{"ten days", [](TVideoDialog& d) { QTest::keyClick(d.StepBox, Qt::Key_Up); },
                 [](TVideoRequest& r) { r.StepDays = kStepTenDays; }, "38 datas, 950 quadros, 38 s"},
        FieldRow{"monthly", [](TVideoDialog& d) { QTest::keyClick(d.StepBox, Qt::Key_End); },
                 [](TVideoRequest& r) { r.StepDays = kStepMonthly; }, "13 datas, 325 quadros, 13 s"},
        // 2,5 s is 62,5 frames, rounded to 63.
        FieldRow{"seconds typed with a comma",
                 [](TVideoDialog& d) {
                     d.SecondsBox->selectAll();
                     QTest::keyClicks(d.SecondsBox, QStringLiteral("2,5"));
                 },
                 [](TVideoRequest& r) { r.SecondsPerStep = 2.5; }, "26 datas, 1.638 quadros, 1 min 6 s"},
        FieldRow{"seconds stepped up", [](TVideoDialog& d) { QTest::keyClick(d.SecondsBox, Qt::Key_Up); },
                 [](TVideoRequest& r) { r.SecondsPerStep = 1.5; }, "26 datas, 988 quadros, 39,52 s"},
        FieldRow{"the view's size", [](TVideoDialog& d) { QTest::keyClick(d.SizeBox, Qt::Key_Home); },
                 [](TVideoRequest& r) { r.Size = QSize(1000, 600); }, "26 datas, 650 quadros, 26 s"},
        FieldRow{"full HD", [](TVideoDialog& d) { QTest::keyClick(d.SizeBox, Qt::Key_End); },
                 [](TVideoRequest& r) { r.Size = QSize(1920, 1080); }, "26 datas, 650 quadros, 26 s"},
        FieldRow{"Geral 2",
                 [](TVideoDialog& d) {
                     // In the ViewBox order, three steps down from "Vista atual" land on "Geral 2
                     // (Jusante)", the fourth item.
                     for (int i = 0; i < 3; ++i)
                         QTest::keyClick(d.ViewBox, Qt::Key_Down);
                 },
                 [](TVideoRequest& r) { r.View = TVideoView::Geral2; }, "26 datas, 650 quadros, 26 s"},
        FieldRow{"Vista Inicial", [](TVideoDialog& d) { QTest::keyClick(d.ViewBox, Qt::Key_Down); },
                 [](TVideoRequest& r) { r.View = TVideoView::Inicial; }, "26 datas, 650 quadros, 26 s"}),
    [](const testing::TestParamInfo<FieldRow>& testCase) {
        // CaseName turns each row's name and index into the gtest case name.
        return CaseName(testCase.param.name, testCase.index);
    });

TEST_F(VideoDialogTest, TheLineFollowsTheTyping) {
    // End on the step box picks its last item, monthly, so the dates below fall on the 1st of each
    // month.
    QTest::keyClick(dialog->StepBox, Qt::Key_End); // monthly
    dialog->LastDate->selectAll();
    QTest::keyClicks(dialog->LastDate, QStringLiteral("30/0"));
    // A half-typed date only changes the line to the format hint; no box is raised.
    EXPECT_EQ(dialog->Summary->text(), QStringLiteral("Digite as datas como dd/mm/aaaa."));
    // 01/01/2016 to 30/06/2016 monthly gives 01/01 to 01/06, six dates, and then 30/06 for seven;
    // 7 × 25 = 175 frames.
    QTest::keyClicks(dialog->LastDate, QStringLiteral("6/2016"));
    // 01/01 to 01/06, then 30/06; nothing read yet, so nothing said.
    EXPECT_EQ(dialog->Summary->text(), QStringLiteral("7 datas, 175 quadros, 7 s"));
    type(dialog->LastDate, QStringLiteral("01/01/2015"));
    EXPECT_EQ(dialog->Summary->text(), QStringLiteral("A última data é anterior à primeira."));
    // A complete but non-existent date gets the same format hint in the line; only reading it, by
    // Record or Enter, raises a box.
    type(dialog->LastDate, QStringLiteral("31/02/2016"));
    EXPECT_EQ(dialog->Summary->text(), QStringLiteral("Digite as datas como dd/mm/aaaa."));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(VideoDialogTest, ADateThatDoesNotExistIsRefusedAndTheDialogStaysOpen) {
    type(dialog->FirstDate, QStringLiteral("31/02/2016"));
    record();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, QStringLiteral("message"));
    EXPECT_EQ(boxes.boxes[0].caption, kApplicationTitle);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("KALDRO INFORMA:\r\rA data 31/02/2016 não existe no calendário."));
    // The refused text is replaced by the field's last accepted date.
    EXPECT_EQ(dialog->FirstDate->text(), QStringLiteral("01/01/2016")); // the field's date again

    // Enter in the field reads it too, and so refuses it.
    boxes.boxes.clear();
    type(dialog->LastDate, QStringLiteral("12/13/2016"));
    // Return in a date field reads it, as "Gravar..." does, so the month 13 is refused with a box.
    QTest::keyClick(dialog->LastDate, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("KALDRO INFORMA:\r\rA data 12/13/2016 não existe no calendário."));

    // A whole date then records.
    type(dialog->LastDate, QStringLiteral("30/11/2016"));
    // Return with a valid date both reads the field and accepts the dialog.
    QTest::keyClick(dialog->LastDate, Qt::Key_Return);
    EXPECT_TRUE(accepted());
    EXPECT_EQ(FormatDate(dialog->Request().Last), "30/11/2016");
}

TEST_F(VideoDialogTest, ALastDateBeforeTheFirstIsRefusedAndTheDialogStaysOpen) {
    type(dialog->FirstDate, QStringLiteral("01/07/2016"));
    type(dialog->LastDate, QStringLiteral("01/03/2016"));
    record();
    EXPECT_TRUE(dialog->isVisible());
    // A refusal must not leave the result Accepted, even though the dialog stays open.
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, kApplicationTitle);
    EXPECT_EQ(
        boxes.boxes[0].text,
        QStringLiteral("KALDRO INFORMA:\r\rA última data (01/03/2016) é anterior à primeira (01/07/2016)."));
    // Both dates were read and are kept as typed, for the planner to mend one.
    EXPECT_EQ(dialog->FirstDate->text(), QStringLiteral("01/07/2016"));
    EXPECT_EQ(dialog->LastDate->text(), QStringLiteral("01/03/2016"));

    boxes.boxes.clear();
    type(dialog->LastDate, QStringLiteral("31/12/2016"));
    record();
    EXPECT_TRUE(accepted());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(FormatDate(dialog->Request().First), "01/07/2016");
    EXPECT_EQ(FormatDate(dialog->Request().Last), "31/12/2016");
}

TEST_F(VideoDialogTest, CancelSaysNothingEvenOverAHalfTypedDate) {
    // "3/1" is never read, because Cancel rejects without reading the fields.
    type(dialog->FirstDate, QStringLiteral("3/1"));
    QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(boxes.boxes.empty());
}

} // namespace
