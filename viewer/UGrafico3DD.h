// The main window TFGrafico3DD. Its controls come from resources/UGrafico3DD.ui under their
// component names, and its handlers keep the system's names; each handler is a short forward into
// one of the parts the window owns or into a plain rule:
//
//   TFGrafico3DD ──owns──> TNavigationInput   hold timers Timer1..4, mouse rule, wheel, camera steps
//        │                 TMotionFrames      moving frames (reduced meshes) and the still one after
//        │                 TDifferenceEditor  RadioGroup1 + UpDown1 -> TargetDiffX..Z
//        │                 TSchedulePlayer    ReportDate, the step, 4D mode, ghosts, states, legend,
//        │                                    playback (Timer6)
//        │                 TTimeOnScreen      the time strip under the view and the Gantt window
//        │                 TWindowEvents      the mouse on Panel1, Panel2, the hold buttons, the labels
//        │                 T3DModel, the message sink, the texture service
//        ├─ inherits the records TViewCamera (EyeX..Yaw) and TViewSwitches (lights, shading,
//        │  BackgroundR..B): its own fields, which the frame reads
//        └─ Panel1 (TRenderPanel): paintGL -> ApplicationEvents1Idle -> RenderFrame, the only
//           place the window's GL runs besides the texture service (and the context's own
//           creation and release); every handler stores a choice and calls RequestFrame.
//
// Frames: nothing is redrawn continuously. A key, a mouse press, release or double-click, or a
// drag that reaches the window gets one frame from the event filter, after its handler ran. Every
// handler that changes what is drawn from anywhere else (a menu item, a timer tick, the object
// list, the loading sequence's end) asks for one itself.
//
// Keys: one table (KeyTable.h) for the window's key filter and the menus' filter. Menus: one
// table type (WindowMenus.h) for PopupMenu1 and PopupMenu2. The mouse on the panels, the hold
// buttons and the labels: TWindowEvents, into the handlers below.
//
// The window's own member definitions: UGrafico3DD.cpp its life (creation, loading, frames,
// layout, its key filter, close), WindowFilters.cpp the filters and the object list,
// WindowHandlers.cpp the forwards of the navigation, view, schedule and 4D handlers. Beside them:
// WindowEvents, WindowMenus, KeyTable and NoGlStandIn (the panel without OpenGL).
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "ObjectFilters.h"
#include "Values.h"
#include "ViewRecords.h"
#include "ui_UGrafico3DD.h"

class QAction;
class QFrame;
class QListWidgetItem;
class QMenu;
class QTimer;
class T3DModel;
class T3DObject;
class IMessageSink;
class ITextureService;
class TDifferenceEditor;
class TNavigationInput;
class TMotionFrames;
class TSchedulePlayer;
class TTimeOnScreen;
class TScheduleFrames;
class TVideoRecorder;
class TWindowEvents;
struct TKeyPress;
struct TKeyRow;

class TFGrafico3DD : public QWidget, public Ui::FGrafico3DD, public TViewCamera, public TViewSwitches {
    Q_OBJECT

  public:
    explicit TFGrafico3DD(QWidget* parent = nullptr);
    ~TFGrafico3DD() override;

    // ---- State the system names ----
    bool Ready = false; // the loading sequence has finished; never false again
    QString ProjectName;
    QString SceneFileName;
    TDateTime ReferenceDate = 0;
    TDateTime ReportDate = 0; // the schedule position; the schedule player writes it
    std::unique_ptr<T3DModel> Model;
    bool FullScreen = false;
    std::int32_t NavDragX = 0;
    std::int32_t NavDragY = 0;
    T3DObject* LastToggledObject = nullptr; // whose box in the object list was toggled last

    // ---- Components that are not in the .ui (built from the menu tables) ----
    QMenu* PopupMenu1 = nullptr; // the render panel's context menu
    QMenu* Visual1 = nullptr;
    QAction* Pop1a = nullptr;
    QAction* Pop1b = nullptr;
    QAction* Pop1e = nullptr;
    QMenu* Pop1d = nullptr;
    QAction* Pop1d2 = nullptr;
    QAction* Pop1d3 = nullptr;
    QAction* Pop1d4 = nullptr;
    QAction* Pop1m = nullptr;
    QAction* ResumonaData1 = nullptr;
    QAction* Simulacao4D1 = nullptr;         // "Simulação 4D" [F9], a check item, off at start
    QAction* Fantasma1 = nullptr;            // not started work as a ghost (ticked) or not drawn
    QAction* Reproduzir1 = nullptr;          // "Reproduzir Cronograma" [F12]: start / stop
    QMenu* Velocidade1 = nullptr;            // "Velocidade da Reprodução": the pace of playback
    QAction* Velocidade1a = nullptr;         // "Rápida (0,2 s por passo)"
    QAction* Velocidade1b = nullptr;         // "Normal (0,4 s por passo)", ticked at start
    QAction* Velocidade1c = nullptr;         // "Lenta (1 s por passo)"
    QAction* Video4D1 = nullptr;             // "Gravar Vídeo 4D...": the 4D view as a video file
    QAction* LinhaTempo1 = nullptr;          // "Linha do Tempo" [F3]: the time strip under the view
    QAction* Gantt1 = nullptr;               // "Cronograma (Gantt)..." [F4]: the Gantt window
    QAction* DataStatus1 = nullptr;          // "Data de Status...": the date the 4D view reads progress at
    QAction* VerificarCronograma1 = nullptr; // "Verificar Cronograma...": the schedule check
    QMenu* Pop1g = nullptr;
    QAction* Pop1g1 = nullptr;
    QAction* Pop1g2 = nullptr;
    QAction* Pop1g3 = nullptr;
    QMenu* Pop1k = nullptr;
    QAction* Pop1k1 = nullptr;
    QAction* Pop1k2 = nullptr;
    QAction* Pop1k3 = nullptr;
    QAction* Pop1k4 = nullptr;
    QAction* Pop1f = nullptr;
    QAction* Fluido1 = nullptr; // "Movimento Fluido": reduced meshes while the view moves, ticked at start
    QMenu* Objetos1 = nullptr;
    QAction* Pop1h = nullptr;
    QAction* Pop1i = nullptr;
    QAction* Pop1j = nullptr;
    QAction* Pop1c = nullptr;
    QAction* Ajuda1 = nullptr;
    QMenu* PopupMenu2 = nullptr; // the time-step menu; a click on Label3 opens it
    QAction* Avancar1 = nullptr; // "Avançar" [Page Down]: the ticked step forward
    QAction* Voltar1 = nullptr;  // "Voltar" [Page Up]: the ticked step back
    QAction* Pop1 = nullptr;     // "Diário" F5
    QAction* Pop10 = nullptr;    // "Decenal" F6
    QAction* Pop15 = nullptr;    // "Quinzenal" F7
    QAction* Pop30 = nullptr;    // "Mensal" F8, ticked at start

    // ---- The parts ----
    TNavigationInput& Navigation() { return *navigation_; }
    TSchedulePlayer& Player() { return *player_; }
    TTimeOnScreen& TimeOnScreen() { return *timeOnScreen_; }
    TMotionFrames& Motion() { return *motion_; }

    // ---- Life (UGrafico3DD.cpp) ----
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();
    void Timer5Timer();
    void ApplicationEvents1Idle(); // one frame; runs from the panel's paint after a batch of events
    void FormResize();
    void LTituloClick();
    // Asks for one frame after the current batch of events.
    void RequestFrame();
    // The one-shot loading timer is waiting to run the loading sequence.
    bool LoadPending() const;
    // True when the first show refused the scene file or could not create the context or model;
    // the window then asks the application to end (quitRequested).
    bool StartFailed() const { return startFailed_; }
    bool RenderContextCreated() const { return contextCreated_; }
    int FramesDrawn() const { return framesDrawn_; }

    // ---- Filters and the object list (WindowFilters.cpp) ----
    void ApplyFilters();
    void BitBtn1Click();
    void RadioButton4Click();
    void MostraClick();
    void SpeedButton11Click();
    void CheckListBox1ClickCheck(QListWidgetItem* item);
    void CheckListBox1Click(QListWidgetItem* item);
    void Pop1hClick();
    void Pop1iClick();
    void Pop1jClick();
    void Pop1cClick();
    void PopupMenu1Popup();
    // The chosen category radio button, tested from "Esc. Solo" to "Concretos"; "Geral" otherwise.
    TCategory ChosenCategory() const;

    // ---- Keys, navigation and view controls (WindowHandlers.cpp) ----
    // A key going down and the character it types, as the window's filter previews them (never
    // consumed); both run by the key table.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift, bool autoRepeat = false);
    void FormKeyPress(QChar key);
    // Mouse on the render panel, panel pixels.
    void Panel1MouseDown(int x, int y);
    void Panel1MouseMove(Qt::MouseButtons held, int x, int y);
    void Panel1DblClick();
    // A left click without a drag: the object drawn there becomes the current one, as an item
    // click in the object list makes it; the background leaves the current object as it is.
    void Panel1Click(int x, int y);
    void Panel1MouseWheel(int angleDelta); // eighths of a degree, forward positive
    // Press-and-hold buttons, their shared mouse-up handlers and the timers' ticks.
    void SpeedButton1MouseDown();
    void SpeedButton2MouseDown();
    void SpeedButton3MouseDown();
    void SpeedButton4MouseDown();
    void SpeedButton5MouseDown();
    void SpeedButton6MouseDown();
    void SpeedButton8MouseDown();
    void SpeedButton9MouseDown();
    void SpeedButton12MouseDown();
    void SpeedButton13MouseDown();
    void SpeedButton1MouseUp(); // buttons 1 and 4
    void SpeedButton3MouseUp(); // 2 and 3
    void SpeedButton5MouseUp(); // 5 and 6
    void SpeedButton8MouseUp(); // 8, 9, 12 and 13
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    // The origin-target difference editor.
    void RadioGroup1Click();
    void UpDown1Click(bool up);
    // Preset views, lights, shading, background.
    void Pop1eClick();
    void Pop1d2Click();
    void Pop1d3Click();
    void Pop1d4Click();
    void Pop1k1Click();
    void Pop1k2Click();
    void Pop1k3Click();
    void Pop1k4Click();
    void Pop1fClick();
    void Fluido1Click();
    void Pop1g1Click();
    void Pop1g2Click();
    void Pop1g3Click();
    void ApplyBackground();
    // Window modes, navigator, help.
    void Pop1aClick();
    void Pop1bClick();
    void SpeedButton10Click();
    void SpeedButton14Click();
    void Panel2MouseDown(int x, int y);
    void Panel2MouseUp(int x, int y);
    void Ajuda1Click();
    void SpeedButton7Click();

    // ---- Schedule position, report, picture, 4D (WindowHandlers.cpp) ----
    void Pop1Click();
    void Pop10Click();
    void Pop15Click();
    void Pop30Click();
    void Avancar1Click();
    void Voltar1Click();
    // Ticks the item of stepDays (1, 10, 15, 30) and, once the scene is loaded, moves the schedule
    // position by that step, forward for direction > 0, back otherwise.
    void StepSchedule(int stepDays, int direction = 1);
    // ReportDate := date kept within the accepted dates; Label3 shows it.
    void SetSchedulePosition(TDateTime date);
    void ResumonaData1Click();
    void Pop1mClick();
    void Simulacao4D1Click();
    void Fantasma1Click();
    void Reproduzir1Click();
    void Velocidade1aClick();
    void Velocidade1bClick();
    void Velocidade1cClick();
    void LinhaTempo1Click();
    void Video4D1Click();
    void Gantt1Click();
    void DataStatus1Click();
    void VerificarCronograma1Click();

  signals:
    // The program should end with this exit code (the start failed); connected queued by main.
    void quitRequested(int exitCode);

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // UGrafico3DD.cpp
    void watchInput();
    void applyPictures();
    void placeBottomBandLabels();
    void keepDesignSize();
    void makeContextCurrent(); // when there is a context to make current
    // The view drawn off screen in the panel's context at size, from camera, with view4D (null:
    // none), captioned with scheduleLine: the one path of the pictures and video frames the window
    // writes. Null without a context.
    QImage pictureOfView(QSize size, const TViewCamera& camera, const TView4D* view4D,
                         const QString& scheduleLine);
    // Makes the panel's context current and sets the fixed scene state if no frame has yet. False
    // when there is nothing to draw with.
    bool prepareOffscreen();
    void failStart(const QString& message, int exitCode);
    void teardown();
    // WindowFilters.cpp
    void connectControls();
    void setListChecked(int row, bool checked);
    // Sets every listed object's flag by the rule from its own state, and its check box to match.
    void setEveryListed(const std::function<bool(bool)>& rule);
    void shownObjectsChanged();
    // The object at index becomes the current one: selected, described, its list row and Gantt
    // row marked.
    void selectObject(int index);
    // A pick in the view or a click on a Gantt row: the object becomes the current one unless it is.
    void chooseObject(int index);
    void markListRow(int row); // -1: no row
    void clearCurrentObject();
    T3DObject* objectAt(int row) const;
    // WindowHandlers.cpp
    void connectParts();
    bool runKey(const TKeyPress& press); // false when no row of the key table allows it
    void runKeyAction(const TKeyRow& row);
    void switchLight(int light);
    // The items show what the switches and the player hold: check marks, tags, the shading caption.
    void showViewState();
    void showSwitches();
    void showStep(int stepDays);
    void showPace(int milliseconds);
    void closeMenus();

    std::unique_ptr<TMotionFrames> motion_;
    std::unique_ptr<TNavigationInput> navigation_;
    std::unique_ptr<TDifferenceEditor> differenceEditor_;
    std::unique_ptr<TSchedulePlayer> player_;
    std::unique_ptr<TWindowEvents> events_;
    std::unique_ptr<TTimeOnScreen> timeOnScreen_;
    // The 4D video being recorded: its frames read the model, so both go before it.
    std::unique_ptr<TScheduleFrames> videoFrames_;
    std::unique_ptr<TVideoRecorder> videoRecorder_;
    QTimer* Timer5 = nullptr;        // the one-shot loading timer
    QFrame* panelStandIn_ = nullptr; // in Panel1's place when there is no OpenGL
    std::unique_ptr<IMessageSink> messageSink_;
    std::unique_ptr<ITextureService> textures_;
    bool shown_ = false;
    bool showing_ = false; // FormShow is on the stack (a box of its own may be open)
    bool startFailed_ = false;
    bool contextCreated_ = false; // CreateRenderContext ran and succeeded
    bool contextTried_ = false;
    bool loading_ = false;
    bool closePending_ = false;
    bool tornDown_ = false;
    int framesDrawn_ = 0;
    // The size the viewport and projection were last set for; invalid until the loaded scene's
    // first frame has set the fixed scene state.
    QSize viewportSize_;
    bool settingChecks_ = false;       // check boxes changed by the program, not the user
    bool checkToggledInPress_ = false; // this mouse press toggled a check box, not an item click
};
