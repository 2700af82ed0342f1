// "Gravar Vídeo 4D..." on the demo site: the dialog, the save question, the frames drawn off screen
// and a real video read back; a cancel leaves the old file as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "DateField.h"
#include "DecodedVideo.h"
#include "SchedulePosition.h"
#include "VideoPlan.h"
#include "WindowFixture.h"
#include "video/VideoDialog.h"

namespace {

class VideoWindow : public TWindowFixture {
  protected:
    VideoWindow() : TWindowFixture(TDemoSite{}) {}

    // Answers the video dialog (on the next turn of the event loop) with the demo's first year,
    // month by month, each month for 0.2 s, at the view's size, then asks for the video.
    void askForVideo() {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TVideoDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no video dialog";
                if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                return;
            }
            dialog->FirstDate->setDate(QDate(2015, 1, 1));
            dialog->LastDate->setDate(QDate(2016, 1, 1));
            dialog->StepBox->setCurrentIndex(3); // "Mensal"
            dialog->SecondsBox->setValue(0.2);
            dialog->SizeBox->setCurrentIndex(0); // the view's
            QTest::mouseClick(dialog->RecordButton, Qt::LeftButton);
        });
        window->Video4D1->trigger();
    }

    QStringList filesInFolder() const {
        return QDir(QDir::currentPath()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// How many pixels of a and b differ clearly, in any channel.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) >
                60)
                ++count;
        }
    return count;
}

TEST_F(VideoWindow, RecordsTheChosenMonthsAsAVideoOfTheWorksGrowing) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    recorder.saveAnswer = path(QStringLiteral("Simulacao4D.mp4"));
    askForVideo();
    ASSERT_EQ(recorder.asks.size(), 1u);
    EXPECT_EQ(recorder.asks[0].name, QStringLiteral("Simulacao4D.mp4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.boxes.empty(); }, 120000));
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("H.264")))
        << recorder.boxes[0].text.toStdString();
    EXPECT_EQ(filesInFolder().filter(QStringLiteral(".part")), QStringList()); // no temporary file left

    const QSize size = EvenVideoSize(window->Panel1->size() * window->Panel1->devicePixelRatioF());
    QImage first, last;
    const TDecodedVideo video = DecodeVideo(recorder.saveAnswer, [&](int index, const QImage& frame) {
        if (index == 0) first = frame;
        last = frame;
    });
    ASSERT_TRUE(video.Read);
    EXPECT_EQ(QSize(video.Width, video.Height), size);
    EXPECT_EQ(video.Frames, 13 * 5); // thirteen months, five frames each
    EXPECT_NEAR(video.StreamSeconds, 13 * 0.2, 0.01);
    // A year of works: the last month's view is not the first's.
    EXPECT_GT(differingPixels(first, last), first.width() * first.height() / 4 / 100);
    // The window's own position and view are left where they were.
    EXPECT_EQ(window->Label3->text(), SchedulePositionText(DateTimeFromQDate(QDate(2015, 1, 1))));
}

TEST_F(VideoWindow, ACancelledVideoLeavesTheOldFileAsItWas) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    recorder.saveAnswer = path(QStringLiteral("old.mp4"));
    {
        QFile old(recorder.saveAnswer);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the video of last month");
    }
    askForVideo();
    auto* progress = window->findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() >= 2; }, 60000));
    const auto buttons = progress->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_TRUE(recorder.boxes.empty()); // a cancel says nothing
    QFile old(recorder.saveAnswer);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the video of last month"));
    EXPECT_EQ(filesInFolder().filter(QStringLiteral(".part")), QStringList());
}

} // namespace
