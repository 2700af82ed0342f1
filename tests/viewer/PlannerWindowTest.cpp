// The real main window used as a planner uses it: the bottom band's texts can be read, the object
// list's boxes always say which objects are shown, one object is current, activation keeps a
// maximised window, a scene file that is not a 3DS file is refused, textures land in the panel's
// context.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "ChunkWriter.h"
#include "DisplayTexts.h"
#include "SceneFileCheck.h"
#include "T3DModel.h"
#include "UGrafico3DD.h"
#include "WindowFixture.h"

namespace {

// The first two characters are the code the filters read: with "Geral", the topography ticked and
// the basic project, 1Rrocha, 1Ssolo, 2Cexec and zOutro are hidden.
const std::vector<std::string> kNames = {"1Rrocha", "1Ssolo", "1Xtopo", "1Cconcreto",
                                         "2Cexec",  "gRio",   "zOutro"};
const std::string kSchedule = "1Cconcreto;10/03/2016;20/07/2016;15/03/2016;;A;1234,5;0\r\n";

class PlannerWindowTest : public TWindowFixture {
  protected:
    PlannerWindowTest() : TWindowFixture(kNames, kSchedule) {}
    // The load brings no box.
    void onLoaded() override { ASSERT_TRUE(recorder.boxes.empty()) << recorder.boxes[0].text.toStdString(); }
    void fillList() {
        QTest::mouseClick(window->SpeedButton11, Qt::LeftButton);
        ASSERT_EQ(window->CheckListBox1->count(), static_cast<int>(kNames.size()));
    }
    QListWidget& list() const { return *window->CheckListBox1; }
    // Every box equals its object's Visible flag; the first row that differs otherwise.
    std::string boxesDisagree() const {
        for (int i = 0; i < list().count(); ++i) {
            const bool ticked = list().item(i)->checkState() == Qt::Checked;
            if (ticked != window->Model->Objects[static_cast<std::size_t>(i)]->Visible)
                return list().item(i)->text().toStdString();
        }
        return {};
    }
    void clickBox(int row) { QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, checkBoxPoint(row)); }
    void clickText(int row) { QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, textPoint(row)); }
    void clickControl(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    int selectedNumber() const {
        for (const auto& object : window->Model->Objects)
            if (object->Selected) return object->Number;
        return 0;
    }
    std::vector<int> highlightedRows() const {
        std::vector<int> rows;
        for (const QListWidgetItem* item : list().selectedItems())
            rows.push_back(list().row(item));
        return rows;
    }
};

// ---- The bottom band ----

// The label's text fits its rectangle at the label's own font, line by line.
void expectTextFits(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.text().split(QStringLiteral("\r\n"));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    EXPECT_LE(widest, label.width()) << label.objectName().toStdString() << ": "
                                     << label.text().toStdString();
    EXPECT_LE(metrics.lineSpacing() * static_cast<int>(lines.size()) - metrics.leading(), label.height())
        << label.objectName().toStdString() << ": " << label.text().toStdString();
    EXPECT_TRUE(label.parentWidget()->rect().contains(label.geometry())) << label.objectName().toStdString();
}

TEST_F(PlannerWindowTest, BottomBandTextsAreWholeBesideTheControlsAtBothWidths) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const QStringList statusTexts = {QuantityText(TCategory::Solo), QuantityText(TCategory::Rocha),
                                     QuantityText(TCategory::Barragem), QuantityText(TCategory::Concretos),
                                     QuantityText(TCategory::Geral)};
    const QStringList scheduleTexts = {kScheduleLoadedText,
                                       QStringLiteral("Cronograma: Posição da Obra em 00/00/0000")};
    for (const int width : {800, 1280}) {
        window->resize(width, 600); // no window manager here: the size is the one asked for
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == width; }, 2000));
        const QRect group = window->GroupBox5->geometry();
        EXPECT_TRUE(window->Panel_Inf->rect().contains(group)) << width;
        for (const QString& text : statusTexts) {
            window->LStatusText->setText(text);
            expectTextFits(*window->LStatusText);
        }
        for (const QString& text : scheduleTexts) {
            window->Label3->setText(text);
            expectTextFits(*window->Label3);
        }
        EXPECT_FALSE(window->LStatusText->geometry().intersects(group)) << width;
        EXPECT_FALSE(window->Label3->geometry().intersects(group)) << width;
        // The schedule label's text is centred on the controls group.
        EXPECT_TRUE(window->Label3->alignment().testFlag(Qt::AlignHCenter));
        EXPECT_EQ(window->Label3->geometry().center().x(), group.center().x()) << width;
        // The logo shows only where the group leaves it whole.
        EXPECT_EQ(window->Image4->isHidden(), window->Image4->geometry().intersects(group)) << width;
        EXPECT_EQ(window->Image4->isHidden(), width == 800) << width;
        window->resize(800, 600);
    }
    // With room, the group is centred by the resize rule, and the quantity text keeps its place.
    window->resize(1280, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == 1280; }, 2000));
    EXPECT_EQ(window->GroupBox5->x(), (1280 - 635) / 2);
    EXPECT_EQ(window->LStatusText->pos(), QPoint(15, 5));
}

TEST_F(PlannerWindowTest, ScheduleLabelSitsOverTheGaugeWhileLoading) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(window->GroupBox5->isHidden());
    EXPECT_FALSE(window->Label3->geometry().intersects(window->Gauge1->geometry()));
    window->Label3->setText(kScheduleLoadingText);
    expectTextFits(*window->Label3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Ready; }, 30000));
    EXPECT_GT(window->Label3->y(), window->GroupBox5->geometry().bottom()); // under the group once shown
}

// ---- Boxes and visibility ----

TEST_F(PlannerWindowTest, BoxesEqualVisibilityAfterEveryPath) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_NO_FATAL_FAILURE(fillList());
    EXPECT_EQ(boxesDisagree(), "") << "after Objects/Structs";
    EXPECT_EQ(list().item(0)->checkState(), Qt::Unchecked); // 1Rrocha: hidden by the filters

    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"box of a hidden object", [&] { clickBox(0); }},
        {"box of a shown object", [&] { clickBox(3); }},
        {"the same box again", [&] { clickBox(3); }},
        {"Inverter Todos", [&] { window->Pop1j->trigger(); }},
        {"filter run (Mostra)", [&] { clickControl(window->Mostra); }},
        {"box after the filter run", [&] { clickBox(2); }},
        {"Inverter Todos again", [&] { window->Pop1j->trigger(); }},
        {"Mostrar Todos", [&] { window->Pop1h->trigger(); }},
        {"box after Mostrar Todos", [&] { clickBox(6); }},
        {"Esconder Todos", [&] { window->Pop1i->trigger(); }},
        {"category Esc. Solo", [&] { clickControl(window->RadioButton1); }},
        {"project toggle", [&] { QTest::mouseClick(window->Button1, Qt::LeftButton); }},
        {"Inverter Todos after the toggle", [&] { window->Pop1j->trigger(); }},
        {"keyboard space on the current item",
         [&] {
             list().setFocus();
             list().setCurrentRow(1, QItemSelectionModel::NoUpdate);
             QTest::keyClick(list().viewport(), Qt::Key_Space);
         }},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(boxesDisagree(), "") << "after " << step.name;
    }
    // A box click shows exactly what its box says.
    const bool ticked = list().item(4)->checkState() == Qt::Checked;
    clickBox(4);
    EXPECT_EQ(window->Model->Objects[4]->Visible, !ticked);
    EXPECT_EQ(window->LastToggledObject, window->Model->Objects[4].get());
}

// ---- The current object ----

TEST_F(PlannerWindowTest, BoxClickLeavesTheCurrentObjectWhereTheItemClickPutIt) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_NO_FATAL_FAILURE(fillList());
    clickText(3); // 1Cconcreto becomes current
    const QString info = window->Memo2->toPlainText();
    ASSERT_FALSE(info.isEmpty());
    EXPECT_EQ(selectedNumber(), window->Model->Objects[3]->Number);
    EXPECT_EQ(highlightedRows(), std::vector<int>{3});

    clickBox(5); // gRio's box: its visibility changes, nothing else
    EXPECT_FALSE(window->Model->Objects[5]->Visible);
    EXPECT_EQ(highlightedRows(), std::vector<int>{3});
    EXPECT_EQ(window->Memo2->toPlainText(), info);
    EXPECT_EQ(selectedNumber(), window->Model->Objects[3]->Number);
    EXPECT_TRUE(window->Pop1c->isEnabled());

    clickText(2); // another item moves all three together
    EXPECT_EQ(highlightedRows(), std::vector<int>{2});
    EXPECT_EQ(selectedNumber(), window->Model->Objects[2]->Number);
    EXPECT_NE(window->Memo2->toPlainText(), info);

    clickText(2); // the same item again: no current object at all
    EXPECT_TRUE(highlightedRows().empty());
    EXPECT_EQ(selectedNumber(), 0);
    EXPECT_TRUE(window->Memo2->toPlainText().isEmpty());
    EXPECT_FALSE(window->Pop1c->isEnabled());

    clickText(0);
    window->Pop1c->trigger(); // "Des-selecionar Objeto" clears all three as well
    EXPECT_TRUE(highlightedRows().empty());
    EXPECT_EQ(selectedNumber(), 0);
    EXPECT_TRUE(window->Memo2->toPlainText().isEmpty());
}

TEST_F(PlannerWindowTest, ListItemsAreThirteenPixelsHigh) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_NO_FATAL_FAILURE(fillList());
    for (int i = 0; i + 1 < list().count(); ++i) {
        const QRect rect = list().visualItemRect(list().item(i));
        EXPECT_EQ(rect.height(), 13) << i;
        EXPECT_EQ(list().visualItemRect(list().item(i + 1)).top() - rect.top(), 13) << i;
    }
}

// ---- A scene file that is not a 3DS file ----

TEST_F(PlannerWindowTest, FileOfTheRightSizeThatIsNotASceneIsRefused) {
    QFile scene(QStringLiteral("0_ModMaps/DuZUVO.TGA"));
    ASSERT_TRUE(scene.open(QIODevice::ReadWrite));
    ASSERT_EQ(scene.write("BM", 2), 2); // a bitmap's signature where the main chunk id belongs
    scene.close();
    ASSERT_EQ(QFileInfo(scene).size(), kSceneFileSize);
    ASSERT_TRUE(QFile::remove(QStringLiteral("0_Resources/KaldroVodaz.csv"))); // a load would write it

    window = std::make_unique<TFGrafico3DD>();
    QSignalSpy quit(window.get(), &TFGrafico3DD::quitRequested);
    window->show();
    ASSERT_EQ(recorder.boxes.size(), 1u);
    const QString text = recorder.boxes[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("KALDRO INFORMA:\r\r"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QFileInfo(scene).absoluteFilePath())));
    EXPECT_TRUE(text.contains(QStringLiteral("não é uma cena 3DS")));
    EXPECT_TRUE(window->StartFailed());
    EXPECT_TRUE(window->testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_EQ(window->Model, nullptr);
    EXPECT_FALSE(window->LoadPending());
    ASSERT_EQ(quit.size(), 1);
    EXPECT_EQ(quit[0][0].toInt(), 1);
    QTest::qWait(1200); // past the loading timer's second
    EXPECT_FALSE(QFile::exists(QStringLiteral("0_Resources/KaldroVodaz.csv")));
}

// ---- Textures land in the panel's context ----

TEST_F(PlannerWindowTest, TextureLoadedAfterAnotherContextWasMadeCurrentLandsInThePanels) {
    // A material with a map: a 2 x 2 24-bit TGA beside the scene.
    TChunkWriter w;
    BeginScene(w);
    WriteMaterial(w, TMaterialData{"Mapa", {90, 90, 90}, {180, 180, 170}, {40, 40, 40}, 20, "mapa.tga"});
    TMeshData quad;
    quad.vertices = {{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {0, 30, 0}};
    quad.faces = {{0, 1, 2}, {0, 2, 3}};
    quad.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad.materialName = "Mapa";
    WriteMeshObject(w, "1Cmapa", quad);
    w.End();
    ASSERT_TRUE(w.PadTo(0x7F7F, static_cast<std::size_t>(kSceneFileSize)));
    w.End();
    const std::vector<std::uint8_t> bytes = w.Take();
    QFile scene(QStringLiteral("0_ModMaps/DuZUVO.TGA"));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(scene.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
    scene.close();
    QFile map(QStringLiteral("0_ModMaps/mapa.tga"));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    const unsigned char tga[] = {0, 0,  2, 0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  0,  2,
                                 0, 24, 0, 10, 20, 30, 10, 20, 30, 10, 20, 30, 10, 20, 30};
    ASSERT_EQ(map.write(reinterpret_cast<const char*>(tga), sizeof tga), static_cast<qint64>(sizeof tga));
    map.close();

    // Another context, made current when the load starts (the gauge's first step), before the map.
    QOffscreenSurface otherSurface;
    otherSurface.create();
    QOpenGLContext other;
    ASSERT_TRUE(other.create());
    window = std::make_unique<TFGrafico3DD>();
    bool switched = false;
    QObject::connect(window->Gauge1, &QProgressBar::valueChanged, window.get(), [&](int value) {
        if (value == 1 && !switched) switched = other.makeCurrent(&otherSurface);
    });
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Ready; }, 30000));
    ASSERT_TRUE(switched);
    ASSERT_TRUE(recorder.boxes.empty()) << recorder.boxes[0].text.toStdString();
    ASSERT_EQ(window->Model->ObjectCount(), 1);
    const T3DObject& object = *window->Model->Objects[0];
    ASSERT_TRUE(object.Material.HasTexture);
    const GLuint texture = object.Material.TextureId;

    ASSERT_TRUE(other.makeCurrent(&otherSurface));
    EXPECT_FALSE(other.functions()->glIsTexture(texture)); // not in the context made current last
    other.doneCurrent();
    window->Panel1->makeCurrent();
    EXPECT_TRUE(QOpenGLContext::currentContext()->functions()->glIsTexture(texture));
    window->Panel1->doneCurrent();
}

} // namespace
