// The main window TFGrafico3DD: its state, its life from creation to close, the loading sequence,
// the filters with the object list and the texts around the view. The controls come from
// resources/UGrafico3DD.ui under their component names; the handlers keep the system's names and
// hand the rules to plain functions (ObjectFilters, DisplayTexts, WindowPlacement).
//
// One file per concern: UGrafico3DD.cpp the window's life (creation, loading, frames, close),
// WindowFilters.cpp the filters and the object list, WindowMenus.cpp the context menu,
// NoGlStandIn.cpp what stands in for OpenGL, navigation/ the camera and view controls.
//
// Frames: nothing is redrawn continuously. A key, a mouse press, release or double-click, or a
// drag that reaches the window gets one frame from the event filter, after its handler ran. Every
// handler that changes what is drawn from anywhere else (a menu item, a timer tick, the object
// list, the loading sequence's end) calls RequestFrame itself.
#pragma once

#include <functional>

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "Frame.h"
#include "ObjectFilters.h"
#include "Values.h"
#include "navigation/NavigationState.h"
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

class TFGrafico3DD : public QWidget,
                     public Ui::FGrafico3DD,
                     public TViewCamera,
                     public TNavigationState,
                     public TBackgroundState {
    Q_OBJECT

  public:
    explicit TFGrafico3DD(QWidget* parent = nullptr);
    ~TFGrafico3DD() override;

    // Non-camera state.
    bool Ready = false; // the loading sequence has finished; never false again
    QString ProjectName;
    QString SceneFileName;
    TDateTime ReferenceDate = 0;
    TDateTime ReportDate = 0;
    std::unique_ptr<T3DModel> Model;
    bool FullScreen = false;
    std::int32_t NavDragX = 0;
    std::int32_t NavDragY = 0;
    T3DObject* LastToggledObject = nullptr; // whose box in the object list was toggled last

    // Components that are not in the .ui.
    QTimer* Timer5 = nullptr; // the one-shot loading timer
    QMenu* PopupMenu1 = nullptr;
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
    QMenu* Objetos1 = nullptr;
    QAction* Pop1h = nullptr;
    QAction* Pop1i = nullptr;
    QAction* Pop1j = nullptr;
    QAction* Pop1c = nullptr;
    QAction* Ajuda1 = nullptr;

    // Life.
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();
    void Timer5Timer();
    void ApplicationEvents1Idle(); // one frame; runs from the panel's paint after a batch of events
    void FormResize();

    // Filters and the object list.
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

    // Texts and keys.
    void LTituloClick();
    void FormKeyPress(QChar key);

    // The chosen category radio button, tested from "Esc. Solo" to "Concretos"; "Geral" otherwise.
    TCategory ChosenCategory() const;
    // Asks for one frame after the current batch of events.
    void RequestFrame();
    // True when the first show refused the scene file or could not create the context or model;
    // the window then asks the application to end (quitRequested).
    bool StartFailed() const { return startFailed_; }
    bool RenderContextCreated() const { return contextCreated_; }
    int FramesDrawn() const { return framesDrawn_; }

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
    void buildPopupMenu1();
    void replaceRenderPanel();
    void applyPictures();
    void placeBottomBandLabels();
    void keepDesignSize();
    void makeContextCurrent(); // when there is a context to make current
    void failStart(const QString& message, int exitCode);
    void setListChecked(int row, bool checked);
    // Sets every listed object's flag by the rule from its own state, and its check box to match.
    void setEveryListed(const std::function<bool(bool)>& rule);
    void markListRow(int row); // -1: no row
    void clearCurrentObject();
    T3DObject* objectAt(int row) const;
    void teardown();

    QFrame* panelStandIn_ = nullptr; // in Panel1's place when there is no OpenGL
    std::unique_ptr<IMessageSink> messageSink_;
    std::unique_ptr<ITextureService> textures_;
    bool shown_ = false;
    bool startFailed_ = false;
    bool contextCreated_ = false; // CreateRenderContext ran and succeeded
    bool contextTried_ = false;
    bool loading_ = false;
    bool closePending_ = false;
    bool tornDown_ = false;
    int framesDrawn_ = 0;
    bool settingChecks_ = false;       // check boxes changed by the program, not the user
    bool checkToggledInPress_ = false; // this mouse press toggled a check box, not an item click

    // ---- Schedule position, activities report, picture export (schedule/WindowSchedule.cpp) ----
  public:
    QMenu* PopupMenu2 = nullptr; // the time-step menu; a click on Label3 opens it
    QAction* Avancar1 = nullptr; // "Avançar" [Page Down]: the ticked step forward
    QAction* Voltar1 = nullptr;  // "Voltar" [Page Up]: the ticked step back
    QAction* Pop1 = nullptr;     // "Diário" F5
    QAction* Pop10 = nullptr;    // "Decenal" F6
    QAction* Pop15 = nullptr;    // "Quinzenal" F7
    QAction* Pop30 = nullptr;    // "Mensal" F8, ticked at start

    void Pop1Click();
    void Pop10Click();
    void Pop15Click();
    void Pop30Click();
    void Avancar1Click();
    void Voltar1Click();
    // Ticks the item of stepDays (1, 10, 15, 30) and, once the scene is loaded, moves the schedule
    // position (ReportDate) by that step, forward for direction > 0, back otherwise.
    void StepSchedule(int stepDays, int direction = 1);
    // ReportDate := date kept within the accepted dates; Label3 shows it.
    void SetSchedulePosition(TDateTime date);
    // Page Down, Page Up and F5 to F8, from the window's key filter.
    void ScheduleKeyDown(int key);
    int ScheduleStep() const { return scheduleStep_; }
    void ResumonaData1Click();
    void Pop1mClick();

    // The 4D view (schedule/WindowSimulation4D.cpp): the site as it stands at the schedule
    // position, and the schedule played step by step.
    QAction* Simulacao4D1 = nullptr;         // "Simulação 4D" [F9], a check item, off at start
    QAction* Fantasma1 = nullptr;            // not started work as a ghost (ticked) or not drawn
    QAction* Reproduzir1 = nullptr;          // "Reproduzir Cronograma" [F12]: start / stop
    QAction* VerificarCronograma1 = nullptr; // "Verificar Cronograma...": the schedule check
    QTimer* Timer6 = nullptr;                // playback: one step per tick
    void Simulacao4D1Click();
    void Fantasma1Click();
    void Reproduzir1Click();
    void Timer6Timer();
    void VerificarCronograma1Click();
    bool Mode4D() const { return mode4D_; }
    bool Playing() const;
    // The states the frame draws by (one per object), valid while the mode is on.
    const std::vector<TState4D>& States4D() const { return states4D_; }

  private:
    void buildPopupMenu2();
    void startSchedulePosition(); // at the end of the loading sequence
    void setup4D();
    void refresh4D(); // the states and the legend for the position; one frame
    const TView4D* view4D() const;
    void stopPlayback();
    int scheduleStep_ = 30;
    bool mode4D_ = false;
    std::vector<TState4D> states4D_;
    QImage legend4D_; // RGBA, bottom row first
    TView4D view4D_;
    // ---- end of the schedule block ----

    // ==== Navigation and view controls (navigation/WindowNavigation.cpp, the menu table in
    // navigation/PopupMenuTable.cpp). Handlers are one call deep into navigation/'s plain rules.
  public:
    QTimer* Timer1 = nullptr; // horizontal move; the four run every 10 ms while a hold button is down
    QTimer* Timer2 = nullptr; // vertical move
    QTimer* Timer3 = nullptr; // zoom
    QTimer* Timer4 = nullptr; // rotation

    // Keys, previewed by the window's event filter; never consumed. Other keys: add a line there.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    // Mouse on the render panel, panel pixels.
    void Panel1MouseDown(int x, int y);
    void Panel1MouseMove(Qt::MouseButtons held, int x, int y);
    void Panel1DblClick();
    void Panel1MouseWheel(int angleDelta); // eighths of a degree, forward positive
    // Press-and-hold buttons, their shared mouse-up handlers and the timers.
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

  private:
    void setupNavigation();
    void stopHoldTimers();
    // Mouse and hide events of Panel1, Panel2 and the hold buttons; true when consumed.
    bool navigationEventFilter(QObject* watched, QEvent* event);
    void switchLight(QAction* item, int light);
    // Each light as its item's tag says (context current).
    void applyLightItems();
    void resetDifferenceEditor();
    int radioGroup1Index() const; // -1 when no item is selected

    int wheelRemainder_ = 0;            // part of a notch left by high-resolution wheels
    bool navPressOnBackground_ = false; // the press on Panel2 was on its own background
    // ==== end of navigation and view controls
};
