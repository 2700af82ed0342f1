#include "UGrafico3DD.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <array>
#include <exception>

#include "BottomBandLayout.h"
#include "ContextTextures.h"
#include "Dialogs.h"
#include "DisplayTexts.h"
#include "Frame.h"
#include "GlTextureService.h"
#include "KeyTable.h"
#include "LoadAdapters.h"
#include "NoGlStandIn.h"
#include "Pictures.h"
#include "SceneFileCheck.h"
#include "ScheduleFrames.h"
#include "SiteSettings.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "UglContext.h"
#include "ViewSwitches.h"
#include "WindowEvents.h"
#include "WindowMenus.h"
#include "WindowPlacement.h"
#include "WindowStateRules.h"
#include "navigation/DifferenceEditor.h"
#include "navigation/MotionFrames.h"
#include "navigation/NavigationInput.h"
#include "schedule/SchedulePlayer.h"
#include "timeline/TimeOnScreen.h"
#include "video/VideoRecorder.h"

namespace {

constexpr int kGaugeMaximum = 308;

const QString kReadOnlyMediaWarning =
    QStringLiteral("AVISO IMPORTANTE:\r\rEsta é a principal janela do aplicativo KALDRO.\r") +
    QStringLiteral("  Porém ela não abre a partir de midias somente leitura (CD-Rom).\r") +
    QStringLiteral("  Assim, copie todo conteudo deste CD para uma pasta em seu PC e\r") +
    QStringLiteral("  execute o arquivo KALDRO presente nesta pasta a partir de seu HD.");

} // namespace

TFGrafico3DD::TFGrafico3DD(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // A fixed border: never smaller than the design size, and put back to it when an edge drag
    // enlarges a normal window (keepDesignSize). A maximum size would cost the maximise button:
    // window managers offer none to a window that cannot grow.
    setMinimumSize(kDesignWidth, kDesignHeight);
    messageSink_ = std::make_unique<TDialogsMessageSink>();
    textures_ = std::make_unique<TCurrentContextTextures>(std::make_unique<TGlTextureService>(*messageSink_),
                                                          [this] { makeContextCurrent(); });
    const auto requestFrame = [this] { RequestFrame(); };
    // The camera and the schedule position move the view: their frames are moving ones.
    motion_ = std::make_unique<TMotionFrames>(requestFrame);
    const auto moved = [this] { motion_->Moved(); };
    navigation_ = std::make_unique<TNavigationInput>(static_cast<TViewCamera&>(*this), moved);
    differenceEditor_ = std::make_unique<TDifferenceEditor>(
        std::array<QRadioButton*, 3>{RadioGroup1Item0, RadioGroup1Item1, RadioGroup1Item2}, *UpDown1,
        static_cast<TViewCamera&>(*this), moved);
    player_ = std::make_unique<TSchedulePlayer>(ReportDate, moved);
    timeOnScreen_ = std::make_unique<TTimeOnScreen>(*Panel1, *Panel2, *this, *player_,
                                                    [this](int index) { chooseObject(index); });
    videoRecorder_ = std::make_unique<TVideoRecorder>();

    applyPictures();
    BuildMenu(*this, &TFGrafico3DD::PopupMenu1, "PopupMenu1", PopupMenu1Rows(), this);
    BuildMenu(*this, &TFGrafico3DD::PopupMenu2, "PopupMenu2", PopupMenu2Rows(), this);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFGrafico3DD::PopupMenu1Popup);
    if (!OpenGlAvailable()) panelStandIn_ = ReplaceRenderPanel(*this);

    Timer5 = new QTimer(this);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    Timer5->setSingleShot(true);
    Timer5->setInterval(1000);
    connect(Timer5, &QTimer::timeout, this, &TFGrafico3DD::Timer5Timer);

    Panel1->SetCaption(kPanelCaption);
    Panel1->SetFrameHandler([this] { ApplicationEvents1Idle(); });
    connectControls();
    connectParts();
    watchInput();

    FormCreate();
    Timer5->start();
}

TFGrafico3DD::~TFGrafico3DD() {
    events_.reset(); // no mouse routing while the controls go
    teardown();
    if (panelStandIn_) delete Panel1; // out of the widget tree, so not deleted with the window
}

void TFGrafico3DD::applyPictures() {
    Image2->setPixmap(BannerPicture());
    Image3->setPixmap(BottomBandPicture());
    Image4->setPixmap(LogoPicture());
    Image1->setPixmap(NavigatorPicture());
    BitBtn1->setIcon(GlyphIcon(TGlyph::ProjectToggle));
    const std::pair<QToolButton*, TGlyph> glyphs[] = {
        {SpeedButton7, TGlyph::Bulb},       {SpeedButton5, TGlyph::ZoomIn},
        {SpeedButton6, TGlyph::ZoomOut},    {SpeedButton1, TGlyph::ArrowUp},
        {SpeedButton2, TGlyph::ArrowLeft},  {SpeedButton3, TGlyph::ArrowRight},
        {SpeedButton4, TGlyph::ArrowDown},  {SpeedButton8, TGlyph::TurnUp},
        {SpeedButton9, TGlyph::TurnDown},   {SpeedButton12, TGlyph::TurnLeft},
        {SpeedButton13, TGlyph::TurnRight},
    };
    for (const auto& [button, glyph] : glyphs)
        button->setIcon(GlyphIcon(glyph));
}

// ---- Life ----

void TFGrafico3DD::FormCreate() {
    // The short date format "dd/mm/yyyy" is fixed in TextFormats for the whole program.
    // The tool-window style of the owner window has no counterpart here: Qt has no hidden owner.
    Ready = false;
    ProjectName = kProjectBasic;
    FullScreen = false;
    ReferenceDate = ParseDate("01/05/2015", CurrentYear());
    SceneFileName = QString::fromStdString(ScenePath());
    SetInitialView(*this);
    BackgroundR = BackgroundG = BackgroundB = 0;
}

void TFGrafico3DD::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFGrafico3DD::FormShow() {
    // Keys and mouse reach the window's QWindow once, before Qt hands them to the focused control.
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);

    if (const auto problem = SceneFileProblem(NativeFilePath(SceneFileName))) {
        failStart(*problem, 1);
        return;
    }
    // A box the context creation shows runs the event loop, and the loading timer with it.
    const QScopedValueRollback showing(showing_, true);
    try {
        contextTried_ = true;
        TUnavailableSurface noGl;
        contextCreated_ =
            CreateRenderContext(panelStandIn_ ? static_cast<IGlSurface&>(noGl) : *Panel1, *messageSink_);
        if (!contextCreated_) textures_ = std::make_unique<TNoTextures>();
        Model = std::make_unique<T3DModel>(ReferenceDate);
    } catch (const std::exception&) {
        failStart(kReadOnlyMediaWarning, 1);
    }
}

// The window must not appear half made: it stays off screen, says why and asks to end.
void TFGrafico3DD::failStart(const QString& message, int exitCode) {
    startFailed_ = true;
    Timer5->stop();
    setAttribute(Qt::WA_DontShowOnScreen);
    Dialogs().ShowMessage(message, kApplicationTitle);
    emit quitRequested(exitCode);
}

void TFGrafico3DD::Timer5Timer() {
    Timer5->stop();
    if (showing_) { // the first show's box is still open: load a second after it closes
        Timer5->start();
        return;
    }
    if (!Model || tornDown_) return; // never shown, or the start failed

    loading_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    Panel1->setFocus();
    Gauge1->setMaximum(kGaugeMaximum);
    Label3->setText(kScheduleLoadingText);
    QCoreApplication::processEvents();

    if (!closePending_) {
        TProgressBarGauge gauge(*Gauge1); // the texture service makes the panel's context current
        try {
            Model->LoadFromFile(NativeFilePath(SceneFileName).toStdString(), NativePath(SchedulePath()),
                                gauge, *messageSink_, *textures_);
        } catch (const std::exception& error) {
            // The planner keeps what was read; the files are left as they are.
            Model->EndLoad();
            Dialogs().ShowMessage(QStringLiteral("KALDRO INFORMA:\r\rErro ao carregar o projeto 3D:\r") +
                                      TextFromLoader(error.what()),
                                  kApplicationTitle);
        }
        QCoreApplication::processEvents();
    }

    Gauge1->hide();
    Panel2->show();
    Label3->setText(kScheduleLoadedText);
    player_->Attach(*Model, ReferenceDate, RememberedStatusDate(QDir::currentPath()));
    timeOnScreen_->Attach(*Model, ReferenceDate);
    motion_->Attach(*Model);
    SpeedButton14->setText(QStringLiteral("Tela Cheia"));
    BitBtn1->show();
    Ready = true;
    GroupBox5->show();
    placeBottomBandLabels();
    Label4->setText(ProjectName);
    Label2->setText(ProjectName);
    LStatusText->setText(kQuantityGeneralText);
    ApplyFilters();
    if (!contextCreated_) {
        const QString noDrawing =
            QStringLiteral("O OpenGL não pôde ser iniciado nesta janela: a cena não será desenhada.");
        Panel1->SetCaption(noDrawing);
        if (panelStandIn_)
            panelStandIn_->findChild<QLabel*>(QStringLiteral("Panel1StandInCaption"))->setText(noDrawing);
    }
    QApplication::restoreOverrideCursor();
    loading_ = false;
    RequestFrame();
    if (closePending_) close();
}

void TFGrafico3DD::ApplicationEvents1Idle() {
    // Without a context the window goes on undrawn.
    if (!contextCreated_ || tornDown_) return;
    MakeCurrent();
    // Before the scene is loaded a frame would only clear: the panel keeps its caption over the
    // chosen background instead, so the planner reads why the wait is long.
    if (!Ready) {
        ApplyViewSwitches(*this);
        return;
    }
    // Device pixels, as Qt sets the viewport just before this paint.
    const QSize size = Panel1->size() * Panel1->devicePixelRatioF();
    if (!viewportSize_.isValid()) {
        // The fixed lighting, material and blending state and the viewport, once, before the loaded
        // scene's first frame; the lights' positions follow the camera of this moment.
        InitSceneState(*this, size.width(), size.height());
    } else if (size != viewportSize_) {
        SetViewport(size.width(), size.height());
    }
    viewportSize_ = size;
    RenderFrame(*this, Model.get(), player_->View4D(), this, motion_->Draw());
    ++framesDrawn_;
}

bool TFGrafico3DD::prepareOffscreen() {
    if (!contextCreated_ || tornDown_) return false;
    MakeCurrent();
    if (Ready && !viewportSize_.isValid()) { // no frame yet: the scene state the first one sets
        viewportSize_ = Panel1->size() * Panel1->devicePixelRatioF();
        InitSceneState(*this, viewportSize_.width(), viewportSize_.height());
    }
    return true;
}

QImage TFGrafico3DD::pictureOfView(QSize size, const TViewCamera& camera, const TView4D* view4D,
                                   const QString& scheduleLine) {
    if (!prepareOffscreen()) return {};
    const TSceneView view{&camera, Ready ? Model.get() : nullptr, view4D, this};
    return CaptionedSceneOffscreen(size, TRenderPanel::CurrentContextResolver(), view, scheduleLine);
}

bool TFGrafico3DD::LoadPending() const {
    return Timer5->isActive();
}

void TFGrafico3DD::RequestFrame() {
    Panel1->update();
}

bool TFGrafico3DD::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

void TFGrafico3DD::FormActivate() {
    // A maximised (full-screen) or minimised window keeps its place: moving it would drop the state.
    if (!InNormalState(windowState())) return;
    const QScreen* shown = screen();
    if (shown == nullptr) return;
    move(CentredTopLeft(shown->size()));
}

void TFGrafico3DD::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
    // After the window manager's state change has arrived: a maximise is not undone.
    if (InNormalState(windowState()) && size() != QSize(kDesignWidth, kDesignHeight))
        QTimer::singleShot(0, this, &TFGrafico3DD::keepDesignSize);
}

void TFGrafico3DD::keepDesignSize() {
    if (InNormalState(windowState()) && size() != QSize(kDesignWidth, kDesignHeight))
        resize(kDesignWidth, kDesignHeight);
}

void TFGrafico3DD::makeContextCurrent() {
    if (contextCreated_ && !tornDown_) MakeCurrent();
}

void TFGrafico3DD::FormResize() {
    // The bands keep their heights and the render panel takes the rest.
    const int w = width(), h = height();
    Panel_Sup->setGeometry(0, 0, w, 100);
    Image2->setGeometry(0, 0, w, 100);
    Panel_Inf->setGeometry(0, h - 50, w, 50);
    Image3->setGeometry(0, 0, w, 50);
    Panel1->setGeometry(0, 100, w, h - 150);
    if (panelStandIn_) {
        panelStandIn_->setGeometry(Panel1->geometry());
        panelStandIn_->findChild<QLabel*>(QStringLiteral("Panel1StandInCaption"))
            ->setGeometry(panelStandIn_->rect());
    }

    const TLayoutLefts lefts = LayoutLefts(frameGeometry().width());
    Image4->move(lefts.Image4, Image4->y());
    GroupBox5->move(lefts.GroupBox5, GroupBox5->y());
    Gauge1->move(lefts.Gauge1, Gauge1->y());
    Label3->move(lefts.Label3, Label3->y());
    SpeedButton14->move(lefts.SpeedButton14, SpeedButton14->y());
    LTitulo->move(lefts.LTitulo, LTitulo->y());
    placeBottomBandLabels();
    // The viewport and projection follow in the next frame (ApplicationEvents1Idle).
}

// The quantity text and the schedule label stay clear of the controls group (BottomBandLayout).
void TFGrafico3DD::placeBottomBandLabels() {
    const TBottomBandPlaces places =
        BottomBandPlaces(frameGeometry().width(), width(), !GroupBox5->isHidden());
    LStatusText->setGeometry(places.StatusText);
    GroupBox5->setGeometry(places.ControlsGroup);
    Label3->setGeometry(places.ScheduleLabel);
    // Where the group covers the logo, only a strip of the logo would show beside the label.
    Image4->setHidden(!GroupBox5->isHidden() && Image4->geometry().intersects(places.ControlsGroup));
}

void TFGrafico3DD::closeEvent(QCloseEvent* event) {
    if (loading_) {
        // The loading sequence is on the stack: close once it has finished.
        closePending_ = true;
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFGrafico3DD::FormClose() {
    teardown();
}

void TFGrafico3DD::LTituloClick() {
    Dialogs().OpenUrl(kMakerUrl);
}

// Objects first (they give back their textures), then the model, then the context.
void TFGrafico3DD::teardown() {
    if (tornDown_) return;
    tornDown_ = true;
    Timer5->stop();
    navigation_->StopHolds(); // no tick after the model is gone
    videoRecorder_.reset();   // a video under way is dropped, its file with it
    videoFrames_.reset();
    motion_->Detach(); // the reduced meshes' builder reads the model
    player_->Detach();
    timeOnScreen_->Detach();
    LastToggledObject = nullptr;
    if (Model) {        // the GL texture service makes the context current for each deletion
        Model->Clear(); // every object in order, each texture name given back once
        Model.reset();
    }
    if (contextTried_) ReleaseRenderContext();
    contextCreated_ = false;
}

// ---- Events ----

bool TFGrafico3DD::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The window manager adds its frame after the first layout, and says so with a move: the
    // layout rule reads the outer width, so it runs again.
    if (watched == this && type == QEvent::Move) FormResize();
    // A key while a menu is open: the rows that act there close the menus and act once; other
    // keys stay the menu's.
    if (type == QEvent::KeyPress && qobject_cast<QMenu*>(watched) != nullptr) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return runKey(KeyDown(key->key(), Ready, key->isAutoRepeat(), true));
    }
    if (watched == windowHandle()) {
        switch (type) {
        case QEvent::KeyPress: {
            RequestFrame();
            const auto* key = static_cast<QKeyEvent*>(event);
            FormKeyDown(key->key(), key->modifiers(), key->isAutoRepeat());
            const QChar typed = TypedCharacter(key->key(), key->text());
            if (!typed.isNull()) FormKeyPress(typed);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            RequestFrame();
            break;
        case QEvent::MouseMove: // a drag moves the camera; a bare hover changes nothing
            if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) RequestFrame();
            break;
        default:
            break;
        }
    }
    return false; // never consumed: the focused control gets the key as well
}

// The window's own filter takes its moves, the keys on its open menus and, once shown, the keys and
// frames of its QWindow (FormShow); the mouse on its controls goes to TWindowEvents.
void TFGrafico3DD::watchInput() {
    installEventFilter(this);
    events_ = std::make_unique<TWindowEvents>(*this);
}
