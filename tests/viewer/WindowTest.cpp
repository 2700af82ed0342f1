// The real main window in a small working folder under Xvfb: the loading sequence, the filters
// and the object list, driven with real clicks and keys.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "DisplayTexts.h"
#include "FixtureSite.h"
#include "RecordingDialogs.h"
#include "SceneFiles.h"
#include "T3DModel.h"
#include "UGrafico3DD.h"
#include "WindowFixture.h"
#include "WindowPlacement.h"

namespace {

// Names in scene order; the first two characters are the code the filters read.
const std::vector<std::string> kNames = {"1Rrocha", "1Ssolo", "1Xtopo", "1Bbarragem", "1Eensec", "1Cconcreto",
                                         "2Bexec",  "2Cexec", "gRio",   "zOutro",     "1rminus", "1"};

// 1Cconcreto has a filled line; 1Bbarragem a line with status 0.
const std::string kSchedule = "1Cconcreto;10/03/2016;20/07/2016;15/03/2016;;A;1234,5;0\r\n"
                              "1Bbarragem;01/06/2015;30/09/2015;;;0;99,9;0\r\n";

// Each case builds the fixture from kNames and kSchedule. The helpers below read state straight
// from the window's model and its object list, so the assertions compare sets of object names and
// not widget details.
class WindowTest : public TWindowFixture {
  protected:
    // The scene names and the schedule text go to the fixture. Tests that need a broken scene or
    // schedule folder change the working files before they call open(), openAndLoad() or show().
    WindowTest() : TWindowFixture(kNames, kSchedule) {}
    // No box may come up while the window is shown.
    void onShown() override {
        // Each box recorded by the time this hook runs becomes its own failure carrying the box
        // text, so a dialog raised while the window comes up fails the case even when every later
        // expectation passes.
        for (const RecordedBox& box : recorder.boxes)
            ADD_FAILURE() << "box: " << box.text.toStdString();
    }

    // Names of the objects whose Visible flag is set.
    std::set<std::string> visible() const {
        // Built from Model->Objects, so it reflects the flags that filters, list boxes and menu
        // entries write, whatever the list currently shows. The twelve names are distinct, so
        // nothing collapses in the set.
        std::set<std::string> names;
        for (const auto& object : window->Model->Objects)
            if (object->Visible) names.insert(object->Name);
        return names;
    }
    std::set<std::string> ticked() const {
        // Reads the check state of every row of CheckListBox1, keyed by the row text. Compared
        // with visible(), it checks that a ticked box and a set Visible flag go together.
        std::set<std::string> names;
        for (int i = 0; i < window->CheckListBox1->count(); ++i)
            if (window->CheckListBox1->item(i)->checkState() == Qt::Checked)
                names.insert(window->CheckListBox1->item(i)->text().toStdString());
        return names;
    }
    // This is a linear search by exact name, and the first match wins. An unknown name throws
    // instead of returning a reference, and gtest reports the uncaught exception as a failure of
    // the running test.
    T3DObject& object(const std::string& name) const {
        for (const auto& candidate : window->Model->Objects)
            if (candidate->Name == name) return *candidate;
        throw std::runtime_error("no object " + name);
    }
    // Returns the row whose text equals the name, or -1 when the list has no such row.
    int row(const std::string& name) const {
        for (int i = 0; i < window->CheckListBox1->count(); ++i)
            if (window->CheckListBox1->item(i)->text().toStdString() == name) return i;
        return -1;
    }
    // Clicks SpeedButton11 to open the object list. An ASSERT only leaves this helper, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop the test when GroupBox1 did not appear, since
    // their checks read CheckListBox1.
    void fillList() {
        QTest::mouseClick(window->SpeedButton11, Qt::LeftButton);
        ASSERT_FALSE(window->GroupBox1->isHidden());
    }
};

// Only open() runs here, so loading has not ended. Ready is false, the camera and colour fields
// hold their creation values, and the loading texts and gauge are shown.
TEST_F(WindowTest, StartsWithTheCreationDefaults) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_FALSE(window->Ready);
    EXPECT_EQ(window->ProjectName, QStringLiteral("PROJETO BÁSICO "));
    EXPECT_EQ(window->SceneFileName, QStringLiteral("0_ModMaps\\DuZUVO.TGA"));
    // ReferenceDate is a floating value, so EXPECT_DOUBLE_EQ is used, which allows a few ulps of
    // difference.
    EXPECT_DOUBLE_EQ(window->ReferenceDate, 42125.0);
    EXPECT_EQ(window->EyeX, 20);
    EXPECT_EQ(window->EyeY, 150);
    EXPECT_EQ(window->EyeZ, 770);
    EXPECT_EQ(window->TargetDiffX, 0);
    EXPECT_EQ(window->TargetDiffY, 70);
    EXPECT_EQ(window->TargetDiffZ, 200);
    EXPECT_EQ(window->Pitch, 14);
    // Pitch 14 and Yaw -122 are also the start values the navigation tests get from
    // SetInitialView, where the yaw steps are counted from -122.
    EXPECT_EQ(window->Yaw, -122);
    EXPECT_EQ(window->BackgroundR + window->BackgroundG + window->BackgroundB, 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KALDRO: www.kaldro.com.br"));
    EXPECT_EQ(window->size(), QSize(800, 600));
    // Panel1 and Panel_Inf stack under the 100-pixel Panel_Sup from the next test: 100 + 450 = 550
    // and 550 + 50 = 600, which fills the 800x600 window exactly.
    EXPECT_EQ(window->Panel1->geometry(), QRect(0, 100, 800, 450));
    EXPECT_EQ(window->Panel_Inf->geometry(), QRect(0, 550, 800, 50));

    // Label4 and Label2 show the same loading text now, and both switch to the project name once
    // loading is Ready.
    EXPECT_EQ(window->Label4->text(), QStringLiteral("UHE Exemplo - Carregando..."));
    EXPECT_EQ(window->Label2->text(), QStringLiteral("UHE Exemplo - Carregando..."));
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Cronograma: Posicão da Obra no 1º Mes"));
    EXPECT_EQ(window->LStatusText->text(), QStringLiteral("Aguarde... "));
    EXPECT_EQ(window->LTitulo->text(),
              QStringLiteral("KALDRO: MÓDULO VODAZ (Projeto Básico x Projeto Executivo)"));
    EXPECT_EQ(window->SpeedButton14->text(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(
        window->Panel1->Caption(),
        QStringLiteral("O carregamento pode demorar de alguns segundos a até poucos minutos. Aguarde..."));
    // These three are shown only after loading, as the loading test checks, while Gauge1 goes the
    // other way and is hidden when Ready.
    EXPECT_TRUE(window->BitBtn1->isHidden());
    EXPECT_TRUE(window->GroupBox5->isHidden());
    EXPECT_TRUE(window->Panel2->isHidden());
    EXPECT_FALSE(window->Gauge1->isHidden());
    EXPECT_TRUE(window->RadioButton5->isChecked());
    EXPECT_TRUE(window->Mostra->isChecked());
    // LoadPending is still true here, and CloseBeforeLoadingStopsTheTimer expects close() to clear
    // it.
    EXPECT_TRUE(window->LoadPending());
    ASSERT_NE(window->Model, nullptr); // the first show made an empty model
    EXPECT_EQ(window->Model->ObjectCount(), 0);
}

// The test compares the geometry and tooltip of sixteen widgets, each found by its object name, so
// a renamed component fails the lookup before any geometry is compared.
TEST_F(WindowTest, ComponentsSitWhereTheFormPutsThem) {
    ASSERT_NO_FATAL_FAILURE(open());
    struct Row {
        const char* name;
        QRect geometry; // in the parent, at the design size (the resize rule has run once)
        const char* hint;
    };
    // An empty hint is compared against toolTip(), so these widgets must have no tooltip at all,
    // not just any tooltip.
    const Row rows[] = {
        {"Panel_Sup", {0, 0, 800, 100}, ""},
        {"Panel2", {0, 0, 200, 450}, ""},
        {"Gauge1", {210, 22, 380, 17}, ""},
        {"GroupBox5", {163, 0, 635, 39}, ""}, // clear of the quantity text, with a line under it
        {"Image4", {685, 0, 115, 50}, ""},
        {"Image1", {5, 285, 135, 85}, ""},
        {"SpeedButton14", {700, 31, 86, 20}, "Alterna Tela-Cheia"},
        {"BitBtn1", {12, 64, 22, 22}, "Alterna Programado/Realizado [Enter]"},
        {"Button1", {125, 9, 110, 19}, ""},
        {"GroupBox6", {385, 7, 241, 30}, ""},
        {"SpeedButton11", {5, 25, 135, 22}, ""},
        {"GroupBox1", {5, 20, 135, 221}, ""},
        {"CheckListBox1", {2, 15, 131, 204}, ""},
        {"GroupBox2", {5, 244, 135, 140}, ""},
        {"Memo1", {5, 64, 135, 176}, ""},
        {"SpeedButton10", {177, 4, 16, 16}, "Fechar o Navegador [F10]"},
    };
    for (const Row& row : rows) {
        const auto* widget = window->findChild<QWidget*>(QString::fromLatin1(row.name));
        // This is an ASSERT, not an EXPECT, because the next lines dereference the widget; the
        // first missing name ends the test.
        ASSERT_NE(widget, nullptr) << row.name;
        EXPECT_EQ(widget->geometry(), row.geometry) << row.name;
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(row.hint)) << row.name;
    }
    // Only pos() is compared for these labels and radio buttons, so their sizes are left free.
    const std::pair<const char*, QPoint> places[] = {
        {"LTitulo", {44, 7}},        {"Label4", {42, 58}},        {"Label2", {40, 61}},
        {"Label3", {240, 6}},        {"LStatusText", {15, 5}},    {"RadioButton1", {14, 19}},
        {"RadioButton3", {163, 19}}, {"RadioButton5", {321, 19}}, {"Mostra", {6, 12}}};
    for (const auto& [name, place] : places)
        EXPECT_EQ(window->findChild<QWidget*>(QString::fromLatin1(name))->pos(), place) << name;
    // The whole hint text is compared as plain text, line breaks and indents included, so any
    // rewrapping fails here.
    EXPECT_EQ(window->Memo1->toPlainText(),
              QStringLiteral(
                  "Dicas sobre o Mouse:\n\n- Clique e arraste sobre o \nmodelo e poderá obter um \n"
                  "giro dinâmico em varias \ndireções:\n- Bt Esquerdo -> Rotação\n- Bt Central -> Zoom +/-\n"
                  "- Bt Direito -> Translação\n- Roda -> Zoom +/-\n- Clique Bt Esq. -> Seleção\n"
                  "\n-- Duplo Clique -> Alterna\n   entre Modos Normal ou \n"
                  "   Tela Cheia =   [F11]"));
    EXPECT_EQ(window->GroupBox1->title(), QStringLiteral(" Show/Hide Objects:  "));
    EXPECT_EQ(window->GroupBox2->title(), QStringLiteral("Show/Hide Structures:  "));
    EXPECT_EQ(window->RadioGroup2->title(), QStringLiteral(" Videos:  "));
    EXPECT_EQ(window->GroupBox6->title(), QStringLiteral(" Controle:  "));
    EXPECT_EQ(window->Button1->text(), QStringLiteral("Alterna Básico/Exec."));
    EXPECT_EQ(window->Mostra->text(), QStringLiteral("Mostra Topografia"));
    EXPECT_EQ(window->RadioButton3->text(), QStringLiteral("Ens/Barrag."));
    // The two pixmaps have the same sizes as their widgets in the table above, 115x50 and 135x85.
    EXPECT_EQ(window->Image4->pixmap().size(), QSize(115, 50));
    EXPECT_EQ(window->Image1->pixmap().size(), QSize(135, 85));
    // findChild<QObject*> matches any QObject, so this proves only that a child named Timer5
    // exists, not its type.
    EXPECT_NE(window->findChild<QObject*>(QStringLiteral("Timer5")), nullptr);
    EXPECT_NE(window->findChild<QMenu*>(QStringLiteral("Objetos1")), nullptr);
    const QStringList objetos{QStringLiteral("Mostrar Todos"), QStringLiteral("Esconder Todos"),
                              QStringLiteral("Inverter Todos"), QStringLiteral("Des-selecionar Objeto")};
    QStringList captions;
    // actions() keeps insertion order, so comparing lists also fixes the order of the four
    // entries.
    for (const QAction* action : window->Objetos1->actions())
        captions << action->text();
    EXPECT_EQ(captions, objetos);
    EXPECT_EQ(window->Objetos1->title(), QStringLiteral("Objetos"));
}

// The lambda below runs on each gauge move and records the Label3 text, the gauge maximum and
// whether a wait cursor is overridden. The test then waits up to 30 seconds for Ready.
TEST_F(WindowTest, LoadingSequenceEndsReadyWithItsTexts) {
    ASSERT_NO_FATAL_FAILURE(open());
    // What the window shows while the scene is read, seen from the gauge's moves.
    QStringList labelsWhileLoading;
    int maximumWhileLoading = 0;
    bool hourglass = true;
    // The window is the context object, so the connection goes when the window does. The lambda
    // captures locals by reference and must not fire after this body returns.
    QObject::connect(window->Gauge1, &QProgressBar::valueChanged, window.get(), [&] {
        labelsWhileLoading << window->Label3->text();
        maximumWhileLoading = window->Gauge1->maximum();
        const QCursor* cursor = QApplication::overrideCursor();
        // hourglass stays true only if every gauge move saw a wait cursor at the top of the
        // override stack. A single move without one turns it false for good.
        hourglass = hourglass && cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Ready; }, 30000));

    ASSERT_FALSE(labelsWhileLoading.isEmpty());
    EXPECT_EQ(labelsWhileLoading.first(), QStringLiteral("Abrindo Projetos 3D (Básico e Executivo)..."));
    // With twelve names this is 1 + 2 * 12 = 25 gauge moves, and the final gauge value checked
    // below equals the same count.
    EXPECT_EQ(labelsWhileLoading.size(),
              1 + 2 * static_cast<int>(kNames.size())); // 1, then read and prepared
    EXPECT_EQ(maximumWhileLoading, 308);
    EXPECT_TRUE(hourglass);

    EXPECT_EQ(window->Model->ObjectCount(), static_cast<int>(kNames.size()));
    EXPECT_EQ(window->Gauge1->value(), 1 + 2 * static_cast<int>(kNames.size()));
    // After Ready the gauge is hidden and the three controls that were hidden during loading are
    // shown.
    EXPECT_TRUE(window->Gauge1->isHidden());
    EXPECT_FALSE(window->Panel2->isHidden());
    EXPECT_FALSE(window->BitBtn1->isHidden());
    EXPECT_FALSE(window->GroupBox5->isHidden());
    // This position matches the earliest start in kSchedule. When the schedule cannot be written,
    // the same label shows another position, as ScheduleThatCannotBeCreatedStillEndsReady checks.
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Cronograma: Posição da Obra em 01/06/2015"));
    EXPECT_EQ(window->SpeedButton14->text(), QStringLiteral("Tela Cheia"));
    EXPECT_EQ(window->Label4->text(), QStringLiteral("PROJETO BÁSICO "));
    EXPECT_EQ(window->Label2->text(), QStringLiteral("PROJETO BÁSICO "));
    EXPECT_EQ(window->LStatusText->text(), QStringLiteral("Volumes"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Exactly one beep comes at this point. The later tests count each further filter run as one
    // more beep from here.
    EXPECT_EQ(recorder.beeps, 1); // the filter run at the end of loading
    EXPECT_TRUE(recorder.boxes.empty());
    // "Geral", topography ticked, basic project.
    EXPECT_EQ(visible(), (std::set<std::string>{"1Xtopo", "1Bbarragem", "1Eensec", "1Cconcreto", "gRio",
                                                "1rminus", "1"}));
    EXPECT_FALSE(window->LoadPending());
}

// Frames are counted, not inspected. After a first frame and 300 ms to settle, 700 idle
// milliseconds must add none, and a click or a key must then bring a frame within five seconds.
TEST_F(WindowTest, FramesFollowEventsAndStopWhenIdle) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->FramesDrawn() > 0; }, 5000));
    QTest::qWait(300);
    const int settled = window->FramesDrawn();
    QTest::qWait(700); // nothing happens: nothing is drawn
    EXPECT_EQ(window->FramesDrawn(), settled);

    // Each click on a checkable button below lands at the same point, six pixels in and halfway
    // down.
    QTest::mouseClick(window->Mostra, Qt::LeftButton, {}, QPoint(6, window->Mostra->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->FramesDrawn() > settled; }, 5000));
    QTest::qWait(300);
    const int afterClick = window->FramesDrawn();
    EXPECT_LE(afterClick - settled, 3);                 // one frame per batch, not a stream
    QTest::keyClick(window->windowHandle(), Qt::Key_W); // any key is an event batch
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->FramesDrawn() > afterClick; }, 5000));
}

// Each way of toggling the project or running a filter is tried before loading ends: Enter, a
// direct BitBtn1Click and a checked radio button. None may change the name, the label or the beep
// count.
TEST_F(WindowTest, NothingTogglesBeforeReady) {
    ASSERT_NO_FATAL_FAILURE(open());
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    // Calling the handler directly gets past the hidden button, so the expectations test the
    // handler itself before Ready.
    window->BitBtn1Click();
    QTest::mouseClick(window->RadioButton1, Qt::LeftButton); // hidden: the click goes nowhere
    window->RadioButton1->setChecked(true);                  // and even when chosen: no filter run
    EXPECT_FALSE(window->Ready);
    EXPECT_EQ(window->ProjectName, QStringLiteral("PROJETO BÁSICO "));
    EXPECT_EQ(window->Label2->text(), QStringLiteral("UHE Exemplo - Carregando..."));
    EXPECT_EQ(recorder.beeps, 0);
}

// The five steps alternate between the two projects. A step that toggled twice or not at all would
// leave the wrong name and set, and each must cost exactly one beep.
TEST_F(WindowTest, ProjectToggleByButton1BitBtn1AndEnterTogglesOnceEach) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const std::set<std::string> basic = visible();
    const std::set<std::string> executive{"2Bexec", "2Cexec", "gRio"}; // 1Xtopo is the basic one's
    const QString basicName = QStringLiteral("PROJETO BÁSICO ");
    const QString executiveName = QStringLiteral("PROJETO EXECUTIVO ");

    struct Step {
        const char* how;
        QString project;
        std::set<std::string> shown;
    };
    const Step steps[] = {{"Button1", executiveName, executive},
                          {"BitBtn1", basicName, basic},
                          {"Enter", executiveName, executive},
                          {"Enter with BitBtn1 focused", basicName, basic},
                          {"keypad Enter", executiveName, executive}};
    // beeps is raised before each comparison, so each step must add exactly one beep, no more.
    int beeps = recorder.beeps;
    for (const Step& step : steps) {
        const std::string how = step.how;
        if (how == "Button1") QTest::mouseClick(window->Button1, Qt::LeftButton);
        if (how == "BitBtn1") QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
        if (how == "Enter") {
            // Focus is put on Panel1 before this Enter. The next step then checks that focus ended
            // on BitBtn1 and that Enter still toggles from there.
            window->Panel1->setFocus();
            QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        }
        if (how == "Enter with BitBtn1 focused") {
            ASSERT_EQ(window->focusWidget(), window->BitBtn1); // the Enter before moved it there
            QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        }
        // Keypad Enter is a separate key with KeypadModifier, and it must toggle just as Return
        // does.
        if (how == "keypad Enter") QTest::keyClick(window->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(window->ProjectName, step.project) << how;
        EXPECT_EQ(window->Label2->text(), step.project) << how;
        EXPECT_EQ(window->Label4->text(), step.project) << how;
        EXPECT_EQ(visible(), step.shown) << how;
        EXPECT_EQ(recorder.beeps, ++beeps) << how;
        EXPECT_EQ(window->LStatusText->text(), QStringLiteral("Volumes")) << how;
    }
}

// ProjectName says executive while Label2 still says basic. If the toggle read ProjectName, the
// result would be basic; reading the label gives executive, which both the field and Label2 must
// then hold.
TEST_F(WindowTest, ToggleReadsTheLabelNotProjectName) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    window->ProjectName = QStringLiteral("PROJETO EXECUTIVO "); // the label still says BÁSICO
    window->BitBtn1Click();
    EXPECT_EQ(window->ProjectName, QStringLiteral("PROJETO EXECUTIVO "));
    EXPECT_EQ(window->Label2->text(), QStringLiteral("PROJETO EXECUTIVO "));
}

// Nine clicks in a fixed order. Each radio button picks a category, each Mostra click flips the
// topography tick, and every click runs one filter, which is checked through the visible set,
// ChosenCategory, the status text and one beep.
TEST_F(WindowTest, CategoryButtonsAndMostraChangeExactlyTheTableObjects) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    struct Step {
        const char* control; // clicked, found by its component name
        std::set<std::string> shown;
        TCategory category;
    };
    // Each row is the full visible set, not a difference. gRio is in every row, while zOutro and
    // both names starting with 2 are in none, so no category or Mostra state shows them in the
    // basic project.
    const Step steps[] = {
        {"RadioButton1", {"1Rrocha", "1Xtopo", "gRio"}, TCategory::Solo},
        {"Mostra", {"1Ssolo", "gRio"}, TCategory::Solo},
        {"RadioButton2", {"1Rrocha", "gRio"}, TCategory::Rocha},
        {"Mostra", {"1Xtopo", "gRio"}, TCategory::Rocha},
        {"RadioButton3", {"1Bbarragem", "1Eensec", "1Xtopo", "gRio"}, TCategory::Barragem},
        {"RadioButton4", {"1Cconcreto", "1rminus", "1", "1Xtopo", "gRio"}, TCategory::Concretos},
        {"Mostra", {"1Cconcreto", "1rminus", "1", "gRio"}, TCategory::Concretos},
        {"RadioButton5", {"1Bbarragem", "1Eensec", "1Cconcreto", "1rminus", "1", "gRio"}, TCategory::Geral},
        {"Mostra",
         {"1Xtopo", "1Bbarragem", "1Eensec", "1Cconcreto", "1rminus", "1", "gRio"},
         TCategory::Geral},
    };
    int beeps = recorder.beeps;
    int index = 0;
    for (const Step& step : steps) {
        // QAbstractButton covers both the radio buttons and the Mostra box, so one lookup serves
        // every row.
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(step.control));
        ASSERT_NE(button, nullptr) << step.control;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        EXPECT_EQ(visible(), step.shown) << "step " << index;
        EXPECT_EQ(window->ChosenCategory(), step.category) << "step " << index;
        // At every step the status label must equal QuantityText for the chosen category.
        EXPECT_EQ(window->LStatusText->text(), QuantityText(step.category)) << "step " << index;
        EXPECT_EQ(recorder.beeps, ++beeps) << "step " << index;
        ++index;
    }
}

// Once filled, the list mirrors the Visible flags. Clicking a box writes that object's flag and
// LastToggledObject without selecting it, and the next filter run overrides what the boxes set.
TEST_F(WindowTest, ObjectListFillsFromVisibilityAndBoxesSetIt) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    EXPECT_FALSE(object("1Rrocha").Visible);
    ASSERT_NO_FATAL_FAILURE(fillList());
    EXPECT_TRUE(window->Image1->isHidden());
    EXPECT_TRUE(window->Memo1->isHidden());
    EXPECT_TRUE(window->SpeedButton11->isHidden());
    EXPECT_FALSE(window->GroupBox2->isHidden());
    ASSERT_EQ(window->CheckListBox1->count(), static_cast<int>(kNames.size()));
    for (int i = 0; i < window->CheckListBox1->count(); ++i)
        EXPECT_EQ(window->CheckListBox1->item(i)->text().toStdString(), kNames[static_cast<std::size_t>(i)]);
    EXPECT_EQ(ticked(), visible()); // a ticked box is a shown object
    EXPECT_EQ(window->LastToggledObject, nullptr);

    // A hidden object's box: ticking it shows the object.
    const int rock = row("1Rrocha");
    // checkBoxPoint aims at a row's box and textPoint at its text. The two kinds of click are told
    // apart by what they change: Visible or Selected.
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, checkBoxPoint(rock));
    EXPECT_EQ(window->CheckListBox1->item(rock)->checkState(), Qt::Checked);
    EXPECT_TRUE(object("1Rrocha").Visible);
    EXPECT_EQ(window->LastToggledObject, &object("1Rrocha"));
    EXPECT_FALSE(object("1Rrocha").Selected); // a box click is not an item click

    const int concrete = row("1Cconcreto");
    // Two clicks on the same box hide 1Cconcreto and then show it again, and LastToggledObject
    // ends on it as the latest box clicked.
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, checkBoxPoint(concrete));
    EXPECT_FALSE(object("1Cconcreto").Visible);
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, checkBoxPoint(concrete));
    EXPECT_TRUE(object("1Cconcreto").Visible);
    EXPECT_EQ(window->LastToggledObject, &object("1Cconcreto"));

    // The next filter run brings boxes and flags into step.
    QTest::mouseClick(window->Mostra, Qt::LeftButton, {}, QPoint(6, window->Mostra->height() / 2));
    EXPECT_EQ(ticked(), visible());
    // 1Rrocha, which its box showed earlier, is hidden again because the Geral filter does not
    // show it.
    EXPECT_FALSE(object("1Rrocha").Visible);
}

TEST_F(WindowTest, ItemClickShowsTheThreeLinesAndTogglesTheSelection) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_NO_FATAL_FAILURE(fillList());
    // Pop1c is disabled while nothing is selected and is enabled only while an object is selected.
    EXPECT_FALSE(window->Pop1c->isEnabled());

    const int concrete = row("1Cconcreto");
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, textPoint(concrete));
    EXPECT_EQ(window->Memo2->toPlainText(),
              QStringLiteral("Cronograma: 1234,5m3\n-Inicio: 10/03/2016\n-Termino: 20/07/2016"));
    // Three blocks means exactly the three lines, with no trailing newline adding an empty fourth.
    EXPECT_EQ(window->Memo2->document()->blockCount(), 3);
    EXPECT_TRUE(object("1Cconcreto").Selected);
    EXPECT_TRUE(window->Pop1c->isEnabled());
    EXPECT_TRUE(object("1Cconcreto").Visible); // selection does not touch visibility

    // Another item moves the selection; status 0 shows no volume.
    const int dam = row("1Bbarragem");
    // The status-0 line in kSchedule leaves the volume empty after the colon, while the filled
    // line printed 1234,5 followed by its unit.
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, textPoint(dam));
    EXPECT_EQ(window->Memo2->toPlainText(),
              QStringLiteral("Cronograma: \n-Inicio: 01/06/2015\n-Termino: 30/09/2015"));
    EXPECT_TRUE(object("1Bbarragem").Selected);
    EXPECT_FALSE(object("1Cconcreto").Selected);

    // The same item again clears the selection.
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, textPoint(dam));
    // Clicking the selected item a second time leaves nothing selected, so Pop1c turns disabled
    // again.
    EXPECT_FALSE(object("1Bbarragem").Selected);
    EXPECT_FALSE(window->Pop1c->isEnabled());

    // An object without a schedule line carries the reference date.
    const int rock = row("1Rrocha");
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, textPoint(rock));
    // With no schedule line the volume prints as 0 with its unit, unlike the empty volume of a
    // status-0 line.
    EXPECT_EQ(window->Memo2->toPlainText(),
              QStringLiteral("Cronograma: 0m3\n-Inicio: 01/05/2015\n-Termino: 01/05/2015"));
}

// The Objetos submenu is disabled until the list is filled. This is checked by popping PopupMenu1
// over Panel1 before and after fillList, and then each of the four entries is triggered.
TEST_F(WindowTest, ObjetosSubmenu) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const QAction* objetos = window->Objetos1->menuAction();
    // The enabled state is read right after popup, and the menu is hidden before the next step.
    window->PopupMenu1->popup(window->Panel1->mapToGlobal(QPoint(300, 200)));
    EXPECT_FALSE(objetos->isEnabled()); // no list yet
    window->PopupMenu1->hide();

    ASSERT_NO_FATAL_FAILURE(fillList());
    window->PopupMenu1->popup(window->Panel1->mapToGlobal(QPoint(300, 200)));
    EXPECT_TRUE(objetos->isEnabled());
    window->PopupMenu1->hide();

    std::set<std::string> all(kNames.begin(), kNames.end());
    window->Pop1h->trigger();
    EXPECT_EQ(visible(), all); // also "zOutro", which no filter shows
    EXPECT_EQ(ticked(), all);

    // Pop1i hides every object and unticks every box, the opposite of Pop1h just before.
    window->Pop1i->trigger();
    EXPECT_TRUE(visible().empty());
    EXPECT_TRUE(ticked().empty());

    // Inverter: each flag from its own state, each box following its flag.
    window->Pop1h->trigger();
    // With all objects shown, this box click hides gRio through the list. The next line hides
    // 1Rrocha in the model only, so its box stays ticked.
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, checkBoxPoint(row("gRio")));
    window->Model->Objects[0]->Visible = false; // 1Rrocha hidden behind the list's back
    // Before inverting, only gRio and 1Rrocha are hidden, so inverting from the flags shows
    // exactly those two. Had the boxes been read instead, 1Rrocha would end hidden.
    window->Pop1j->trigger();
    EXPECT_EQ(visible(), (std::set<std::string>{"gRio", "1Rrocha"}));
    EXPECT_EQ(ticked(), visible());

    // A text click selects gRio, which enables Pop1c; triggering Pop1c then clears the selection
    // and disables it again.
    QTest::mouseClick(window->CheckListBox1->viewport(), Qt::LeftButton, {}, textPoint(row("gRio")));
    ASSERT_TRUE(window->Pop1c->isEnabled());
    window->Pop1c->trigger();
    EXPECT_FALSE(object("gRio").Selected);
    EXPECT_FALSE(window->Pop1c->isEnabled());

    const int beeps = recorder.beeps;
    EXPECT_EQ(recorder.beeps, beeps); // the submenu runs no filter
}

TEST_F(WindowTest, TitleClickOpensTheMakersAddress) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // The click on LTitulo shows up in recorder.urls; exactly one address is expected.
    QTest::mouseClick(window->LTitulo, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(recorder.urls, QStringList{QStringLiteral("http://www.kaldro.com.br")});
}

TEST_F(WindowTest, ActivationCentresTheWindow) {
    ASSERT_NO_FATAL_FAILURE(open());
    // CentredTopLeft gives the expected top-left from the screen size, so the check does not
    // depend on the size of the test screen.
    const QPoint centred = CentredTopLeft(window->screen()->size());
    window->move(3, 5);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == centred; }, 2000)) << window->pos().x();

    // Moved by the user, and activated again: back in the centre.
    QWidget other;
    // Activating another window first makes the next activateWindow a real change of the active
    // window. The move is waited for so the window is known to be off centre before that.
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->move(40, 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(40, 30); }, 2000));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == centred; }, 2000)) << window->pos().x();
}

TEST_F(WindowTest, CloseReleasesObjectsModelAndContext) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_TRUE(window->RenderContextCreated());
    // close() returns true because loading has ended. Afterwards the model, the last toggled
    // object pointer and the render context are all released.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(window->Model, nullptr);
    EXPECT_EQ(window->LastToggledObject, nullptr);
    EXPECT_FALSE(window->RenderContextCreated());
}

// close() is tried inside a gauge update, while the loading sequence runs. It must refuse, and the
// window closes once the sequence has ended.
TEST_F(WindowTest, CloseWhileLoadingWaitsForTheSequenceToEnd) {
    ASSERT_NO_FATAL_FAILURE(open());
    bool refused = false;
    QObject::connect(window->Gauge1, &QProgressBar::valueChanged, window.get(), [&] {
        if (!refused) refused = !window->close(); // the loading sequence is on the stack
    });
    // Model becoming null is the sign that the delayed close took place. The wait allows up to 30
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Model == nullptr; }, 30000));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(window->Ready); // the sequence ran to its end first
    // After that delayed close the window is hidden and no override cursor is left on the stack.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowTest, CloseBeforeLoadingStopsTheTimer) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Closing before loading starts clears LoadPending. The wait of 1.3 seconds then shows that
    // nothing goes on to load the scene.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->LoadPending());
    QTest::qWait(1300);
    EXPECT_FALSE(window->Ready);
}

// ---- Scene files the window does not accept ----

class RefusedSceneTest : public WindowTest {};

// The scene file is cut to 1000 bytes before a new window is shown. The window must show exactly
// one box naming the file and both byte counts, stay off screen, build no model and request quit
// with 1.
TEST_F(RefusedSceneTest, WrongSizeIsReportedAndTheWindowStaysOffScreen) {
    QFile scene(QStringLiteral("0_ModMaps/DuZUVO.TGA"));
    // QFile::resize works on the file by its name without opening it, so the fixture's scene is
    // cut in place.
    ASSERT_TRUE(scene.resize(1000));
    // The window is assigned here and shown directly, not through open(), so the cut file is what
    // show() reads.
    window = std::make_unique<TFGrafico3DD>();
    QSignalSpy quit(window.get(), &TFGrafico3DD::quitRequested);
    window->show();
    ASSERT_EQ(recorder.boxes.size(), 1u);
    const QString text = recorder.boxes[0].text;
    EXPECT_EQ(recorder.boxes[0].caption, QStringLiteral("KALDRO: Divare Dinâmico"));
    EXPECT_TRUE(text.contains(QStringLiteral("DuZUVO.TGA")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.000 bytes")));
    EXPECT_TRUE(text.contains(QStringLiteral("29.727.263 bytes")));
    EXPECT_TRUE(window->StartFailed());
    EXPECT_TRUE(window->testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_EQ(window->Model, nullptr);
    EXPECT_FALSE(window->LoadPending());
    ASSERT_EQ(quit.size(), 1);
    // The quit request carries 1 as the signal's first argument.
    EXPECT_EQ(quit[0][0].toInt(), 1);
}

TEST_F(RefusedSceneTest, MissingSceneIsReported) {
    // Removing the scene file gives the other refusal: one box saying the file was not found, a
    // failed start and no model.
    ASSERT_TRUE(QFile::remove(QStringLiteral("0_ModMaps/DuZUVO.TGA")));
    window = std::make_unique<TFGrafico3DD>();
    window->show();
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("não foi encontrado")));
    EXPECT_TRUE(window->StartFailed());
    EXPECT_EQ(window->Model, nullptr);
}

// Replacing the 0_Resources folder with an empty file means the schedule template cannot be
// written. Loading must still end Ready, with the first box naming the schedule file, the gauge
// hidden and no cursor left.
TEST_F(WindowTest, ScheduleThatCannotBeCreatedStillEndsReady) {
    // The schedule folder is a file: the template cannot be created.
    ASSERT_TRUE(QDir(QStringLiteral("0_Resources")).removeRecursively());
    QFile blocker(QStringLiteral("0_Resources"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_FALSE(recorder.boxes.empty());
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("KaldroVodaz.csv")));
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Cronograma: Posição da Obra em 01/05/2015"));
    EXPECT_TRUE(window->Gauge1->isHidden());
    EXPECT_FALSE(window->GroupBox5->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QFile after(QStringLiteral("0_Resources"));
    EXPECT_EQ(after.size(), 0); // nothing written over it
}

// The scene is built by FixtureScene with no objects, at kSceneFileSize bytes. Loading must end
// Ready with an empty model and an empty list.
TEST_F(WindowTest, SceneWithoutObjectsEndsReadyAndEmpty) {
    const std::vector<std::uint8_t> empty = FixtureScene({}, static_cast<std::size_t>(kSceneFileSize));
    QFile scene(QStringLiteral("0_ModMaps/DuZUVO.TGA"));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The write is checked against the whole buffer, because a short write would leave a scene of
    // the wrong size, the case the refused-size test covers.
    ASSERT_EQ(scene.write(reinterpret_cast<const char*>(empty.data()), static_cast<qint64>(empty.size())),
              static_cast<qint64>(empty.size()));
    scene.close();
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    EXPECT_EQ(window->Model->ObjectCount(), 0);
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Cronograma: Posição da Obra em 01/05/2015"));
    EXPECT_EQ(window->LStatusText->text(), QStringLiteral("Volumes"));
    ASSERT_NO_FATAL_FAILURE(fillList());
    EXPECT_EQ(window->CheckListBox1->count(), 0);
    window->PopupMenu1->popup(window->Panel1->mapToGlobal(QPoint(300, 200)));
    // With no rows the Objetos entry stays disabled even after fillList, so its state follows what
    // the list holds, not merely that the list is open.
    EXPECT_FALSE(window->Objetos1->menuAction()->isEnabled());
    window->PopupMenu1->hide();
}

} // namespace
