#include "UGrafico3DD.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <exception>

#include "Dialogs.h"
#include "DisplayTexts.h"
#include "GlTextureService.h"
#include "LoadAdapters.h"
#include "Pictures.h"
#include "SceneFileCheck.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "UglContext.h"
#include "WindowPlacement.h"

namespace {

const QString kSchedulePath = QStringLiteral("0_Resources\\KaldroVodaz.csv");
constexpr int kGaugeMaximum = 308;

const QString kReadOnlyMediaWarning =
    QStringLiteral("AVISO IMPORTANTE:\r\rEsta é a principal janela do aplicativo KALDRO.\r") +
    QStringLiteral("  Porém ela não abre a partir de midias somente leitura (CD-Rom).\r") +
    QStringLiteral("  Assim, copie todo conteudo deste CD para uma pasta em seu PC e\r") +
    QStringLiteral("  execute o arquivo KALDRO presente nesta pasta a partir de seu HD.");

// Without a context nothing can hold a texture: the maps are skipped quietly (the context
// failure has been reported already).
class NoTextures : public ITextureService {
  public:
    bool LoadMap(const std::string&, std::uint32_t&) override { return false; }
    void DeleteTexture(std::uint32_t) override {}
};

// Whether this display gives an OpenGL context at all. The render panel must not try without one:
// Qt cannot compose a window whose GL widget started and failed.
bool OpenGlAvailable() {
    QOpenGLContext probe;
    probe.setFormat(TRenderPanel::requestedFormat());
    return probe.create();
}

// The surface handed to the context creation when there is no OpenGL: creation fails, the render
// layer says so, and the panel stays a plain black panel.
class UnavailableSurface : public IGlSurface {
  public:
    bool CreateContext() override { return false; }
    bool HasContext() const override { return false; }
    void MakeCurrent() override {}
    void SwapBuffers() override {}
    void ReleaseContext() override {}
};

} // namespace

TFGrafico3DD::TFGrafico3DD(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // No maximise button: the window changes size only through its own full-screen mode.
    messageSink_ = std::make_unique<DialogsMessageSink>();
    textures_ = std::make_unique<TGlTextureService>(*messageSink_);

    applyPictures();
    buildPopupMenu1();
    if (!OpenGlAvailable()) replaceRenderPanel();

    Timer5 = new QTimer(this);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    Timer5->setSingleShot(true);
    Timer5->setInterval(1000);
    connect(Timer5, &QTimer::timeout, this, &TFGrafico3DD::Timer5Timer);

    Panel1->setCaption(kPanelCaption);
    Panel1->setFrameHandler([this] { ApplicationEvents1Idle(); });
    Panel1->setResizeHandler([this](int w, int h) {
        if (!contextCreated_ || tornDown_) return;
        MakeCurrent();
        SetViewport(w, h);
    });
    connect(Panel1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Panel1->mapToGlobal(pos)); });

    connect(BitBtn1, &QAbstractButton::clicked, this, &TFGrafico3DD::BitBtn1Click);
    connect(Button1, &QAbstractButton::clicked, this, &TFGrafico3DD::BitBtn1Click);
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5}) {
        connect(radio, &QAbstractButton::toggled, this, [this](bool chosen) {
            if (chosen) RadioButton4Click();
        });
    }
    connect(Mostra, &QAbstractButton::toggled, this, &TFGrafico3DD::MostraClick);
    connect(SpeedButton11, &QAbstractButton::clicked, this, &TFGrafico3DD::SpeedButton11Click);
    connect(CheckListBox1, &QListWidget::itemPressed, this, [this] { checkToggledInPress_ = false; });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (settingChecks_) return;
        checkToggledInPress_ = true;
        CheckListBox1ClickCheck(item);
    });
    // A click on a check box toggles it and is not also an item click.
    connect(CheckListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (checkToggledInPress_) {
            checkToggledInPress_ = false;
            return;
        }
        CheckListBox1Click(item);
    });
    LTitulo->installEventFilter(this);
    Memo2->document()->setDocumentMargin(2); // the three information lines fit its 50 pixels

    FormCreate();
    Timer5->start();
}

TFGrafico3DD::~TFGrafico3DD() {
    teardown();
    if (panelStandIn_) delete Panel1; // out of the widget tree, so not deleted with the window
}

// Without OpenGL, a window holding a GL widget (even a hidden one) crashes inside Qt when it is
// first painted. The render panel then leaves the window before it is shown (kept, parentless and
// never shown, so that Panel1 stays valid) and a plain black panel takes its place and its
// children: the window still loads and filters, and says why nothing is drawn.
void TFGrafico3DD::replaceRenderPanel() {
    panelStandIn_ = new QFrame(this);
    panelStandIn_->setObjectName(QStringLiteral("Panel1StandIn"));
    panelStandIn_->setGeometry(Panel1->geometry());
    panelStandIn_->setStyleSheet(QStringLiteral("#Panel1StandIn { background: black; }"));
    panelStandIn_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panelStandIn_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(panelStandIn_->mapToGlobal(pos)); });
    QLabel* caption = CreatePanelCaption(panelStandIn_);
    caption->setText(kPanelCaption);
    caption->setObjectName(QStringLiteral("Panel1StandInCaption"));
    caption->setGeometry(panelStandIn_->rect());
    const bool navigatorHidden = Panel2->isHidden();
    Panel2->setParent(panelStandIn_);
    Panel2->setVisible(!navigatorHidden);
    panelStandIn_->stackUnder(Panel_Inf);
    Panel1->hide();
    Panel1->setParent(nullptr);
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

void TFGrafico3DD::buildPopupMenu1() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    auto submenu = [](QMenu* menu, const char* name, const QString& caption) {
        QMenu* sub = menu->addMenu(caption);
        sub->setObjectName(QString::fromLatin1(name));
        sub->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
        return sub;
    };

    Visual1 = submenu(PopupMenu1, "Visual1", QStringLiteral("Visualizar"));
    Pop1a = item(Visual1, "Pop1a", QStringLiteral("Esconde Navegador"));
    Pop1a->setShortcut(Qt::Key_F10);
    Pop1b = item(Visual1, "Pop1b", QStringLiteral("Modo Tela: FullScreen"));
    Pop1b->setShortcut(Qt::Key_F11);
    Pop1e = item(PopupMenu1, "Pop1e", QStringLiteral("Vista Inicial"));
    Pop1d = submenu(PopupMenu1, "Pop1d", QStringLiteral("Outras Vistas"));
    Pop1d2 = item(Pop1d, "Pop1d2", QStringLiteral("Geral 1 (Montante)"));
    Pop1d3 = item(Pop1d, "Pop1d3", QStringLiteral("Geral 2 (Jusante)"));
    Pop1d4 = item(Pop1d, "Pop1d4", QStringLiteral("Geral 3 (Montante)"));
    PopupMenu1->addSeparator();
    Pop1m = item(PopupMenu1, "Pop1m", QStringLiteral("Salvar Imagem..."));
    ResumonaData1 = item(PopupMenu1, "ResumonaData1", QStringLiteral("Relatório..."));
    PopupMenu1->addSeparator();
    Pop1g = submenu(PopupMenu1, "Pop1g", QStringLiteral("Cor de Fundo"));
    Pop1g1 = item(Pop1g, "Pop1g1", QStringLiteral("Preta"));
    Pop1g2 = item(Pop1g, "Pop1g2", QStringLiteral("Cinza"));
    Pop1g3 = item(Pop1g, "Pop1g3", QStringLiteral("Branca"));
    Pop1k = submenu(PopupMenu1, "Pop1k", QStringLiteral("Luzes"));
    const std::pair<QAction**, std::pair<const char*, const char*>> lights[] = {
        {&Pop1k1, {"Pop1k1", "Norte"}},
        {&Pop1k2, {"Pop1k2", "Sul"}},
        {&Pop1k3, {"Pop1k3", "Leste"}},
        {&Pop1k4, {"Pop1k4", "Oeste"}}};
    for (const auto& [field, names] : lights) {
        *field = item(Pop1k, names.first, QString::fromUtf8(names.second));
        (*field)->setCheckable(true);
    }
    Pop1k2->setChecked(true);
    Pop1k4->setChecked(true);
    Pop1f = item(PopupMenu1, "Pop1f", QStringLiteral("Acabamento Flat"));
    PopupMenu1->addSeparator();
    Objetos1 = submenu(PopupMenu1, "Objetos1", QStringLiteral("Objetos"));
    Pop1h = item(Objetos1, "Pop1h", QStringLiteral("Mostrar Todos"));
    Pop1i = item(Objetos1, "Pop1i", QStringLiteral("Esconder Todos"));
    Pop1j = item(Objetos1, "Pop1j", QStringLiteral("Inverter Todos"));
    Pop1c = item(Objetos1, "Pop1c", QStringLiteral("Des-selecionar Objeto"));
    Pop1c->setEnabled(false);
    PopupMenu1->addSeparator();
    Ajuda1 = item(PopupMenu1, "Ajuda1", QStringLiteral("Ajuda"));
    Ajuda1->setIcon(GlyphIcon(TGlyph::Bulb));

    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFGrafico3DD::PopupMenu1Popup);
    connect(Pop1h, &QAction::triggered, this, &TFGrafico3DD::Pop1hClick);
    connect(Pop1i, &QAction::triggered, this, &TFGrafico3DD::Pop1iClick);
    connect(Pop1j, &QAction::triggered, this, &TFGrafico3DD::Pop1jClick);
    connect(Pop1c, &QAction::triggered, this, &TFGrafico3DD::Pop1cClick);
}

// ---- Life ----

void TFGrafico3DD::FormCreate() {
    // The short date format "dd/mm/yyyy" is fixed in TextFormats for the whole program.
    // The tool-window style of the owner window has no counterpart here: Qt has no hidden owner.
    Ready = false;
    ProjectName = kProjectBasic;
    FullScreen = false;
    ReferenceDate = ParseDate("01/05/2015", CurrentYear());
    SceneFileName = QStringLiteral("0_ModMaps\\DuZUVO.TGA");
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

    if (const auto problem = SceneFileProblem(NativeRelativePath(SceneFileName))) {
        failStart(*problem, 1);
        return;
    }
    try {
        contextTried_ = true;
        UnavailableSurface noGl;
        contextCreated_ =
            CreateRenderContext(panelStandIn_ ? static_cast<IGlSurface&>(noGl) : *Panel1, *messageSink_);
        if (!contextCreated_) textures_ = std::make_unique<NoTextures>();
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
    dialogs().showMessage(message, kApplicationTitle);
    emit quitRequested(exitCode);
}

void TFGrafico3DD::Timer5Timer() {
    Timer5->stop();
    if (!Model || tornDown_) return; // never shown, or the start failed

    loading_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    Panel1->setFocus();
    Gauge1->setMaximum(kGaugeMaximum);
    Label3->setText(kScheduleLoadingText);
    QCoreApplication::processEvents();

    if (!closePending_) {
        if (contextCreated_) MakeCurrent();
        ProgressBarGauge gauge(*Gauge1);
        try {
            Model->LoadFromFile(NativeRelativePath(SceneFileName).toStdString(),
                                NativeRelativePath(kSchedulePath).toStdString(), gauge, *messageSink_,
                                *textures_);
        } catch (const std::exception& error) {
            // The planner keeps what was read; the files are left as they are.
            Model->EndLoad();
            dialogs().showMessage(QStringLiteral("KALDRO INFORMA:\r\rErro ao carregar o projeto 3D:\r") +
                                      TextFromLoader(error.what()),
                                  kApplicationTitle);
        }
        if (contextCreated_) {
            MakeCurrent();
            InitSceneState(*this, Panel1->width(), Panel1->height());
        }
        QCoreApplication::processEvents();
    }

    Gauge1->hide();
    Panel2->show();
    Label3->setText(kScheduleLoadedText);
    SpeedButton14->setText(QStringLiteral("Tela Cheia"));
    BitBtn1->show();
    Ready = true;
    GroupBox5->show();
    Label4->setText(ProjectName);
    Label2->setText(ProjectName);
    LStatusText->setText(kQuantityGeneralText);
    ApplyFilters();
    if (!contextCreated_) {
        const QString noDrawing =
            QStringLiteral("O OpenGL não pôde ser iniciado nesta janela: a cena não será desenhada.");
        Panel1->setCaption(noDrawing);
        if (panelStandIn_)
            panelStandIn_->findChild<QLabel*>(QStringLiteral("Panel1StandInCaption"))->setText(noDrawing);
    }
    QApplication::restoreOverrideCursor();
    loading_ = false;
    requestFrame();
    if (closePending_) close();
}

void TFGrafico3DD::ApplicationEvents1Idle() {
    // Without a context the window goes on undrawn. Before the scene is loaded a frame would only
    // clear: the panel keeps its caption instead, so the planner reads why the wait is long.
    if (!contextCreated_ || tornDown_ || !Ready) return;
    MakeCurrent();
    RenderFrame(*this, Model.get());
    ++framesDrawn_;
}

void TFGrafico3DD::requestFrame() {
    Panel1->update();
}

bool TFGrafico3DD::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

void TFGrafico3DD::FormActivate() {
    const QScreen* shown = screen();
    if (shown == nullptr) return;
    move(CentredTopLeft(shown->size()));
}

void TFGrafico3DD::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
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
    // The viewport follows in the render panel's resize handler, once its framebuffer has the size.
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

// Objects first (they give back their textures), then the model, then the context.
void TFGrafico3DD::teardown() {
    if (tornDown_) return;
    tornDown_ = true;
    Timer5->stop();
    LastToggledObject = nullptr;
    if (contextCreated_) MakeCurrent();
    if (Model) {
        Model->Clear(); // every object in order, each texture name given back once
        Model.reset();
    }
    if (contextTried_) ReleaseRenderContext();
    contextCreated_ = false;
}

// ---- Filters and the object list ----

TCategory TFGrafico3DD::ChosenCategory() const {
    if (RadioButton1->isChecked()) return TCategory::Solo;
    if (RadioButton2->isChecked()) return TCategory::Rocha;
    if (RadioButton3->isChecked()) return TCategory::Barragem;
    if (RadioButton4->isChecked()) return TCategory::Concretos;
    return TCategory::Geral;
}

T3DObject* TFGrafico3DD::objectAt(int row) const {
    if (!Model || row < 0 || row >= Model->ObjectCount()) return nullptr;
    return Model->Objects[static_cast<std::size_t>(row)].get();
}

void TFGrafico3DD::setListChecked(int row, bool checked) {
    if (QListWidgetItem* item = CheckListBox1->item(row)) {
        settingChecks_ = true;
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        settingChecks_ = false;
    }
}

void TFGrafico3DD::ApplyFilters() {
    const int count = Model ? Model->ObjectCount() : 0;
    const bool listFilled = !GroupBox1->isHidden();
    for (int i = 0; i < count; ++i) {
        objectAt(i)->Visible = false;
        if (listFilled) setListChecked(i, false);
    }
    const TCategory category = ChosenCategory();
    const bool showTopography = Mostra->isChecked();
    for (int i = 0; i < count; ++i) {
        T3DObject* object = objectAt(i);
        if (FilterShows(object->Name, ProjectName, category, showTopography)) {
            object->Visible = true;
            if (listFilled) setListChecked(i, true);
        }
    }
    LStatusText->setText(QuantityText(category));
    dialogs().beep();
    requestFrame();
}

void TFGrafico3DD::BitBtn1Click() {
    if (!Ready) return;
    // The label decides, not ProjectName.
    ProjectName = Label2->text().contains(QStringLiteral("BÁSICO")) ? kProjectExecutive : kProjectBasic;
    Label4->setText(ProjectName);
    Label2->setText(ProjectName);
    ApplyFilters();
}

void TFGrafico3DD::RadioButton4Click() {
    if (Ready) ApplyFilters();
}

void TFGrafico3DD::MostraClick() {
    if (Ready) ApplyFilters();
}

void TFGrafico3DD::SpeedButton11Click() {
    Image1->hide();
    Memo1->hide();
    SpeedButton11->hide();
    const int count = Model ? Model->ObjectCount() : 0;
    settingChecks_ = true;
    for (int i = 0; i < count; ++i) {
        auto* item = new QListWidgetItem(NameForDisplay(objectAt(i)->Name));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked); // ticked whatever the filters did
        item->setSizeHint(QSize(-1, 13));
        CheckListBox1->addItem(item);
    }
    settingChecks_ = false;
    GroupBox1->show();
    GroupBox2->show();
}

void TFGrafico3DD::CheckListBox1ClickCheck(QListWidgetItem* item) {
    CheckListBox1->setCurrentItem(item);
    T3DObject* object = objectAt(CheckListBox1->currentRow());
    if (object == nullptr) return;
    object->Visible = !object->Visible; // the inverse of the flag, not a copy of the box
    LastToggledObject = object;
    requestFrame();
}

void TFGrafico3DD::CheckListBox1Click(QListWidgetItem* item) {
    const int row = CheckListBox1->row(item);
    T3DObject* object = objectAt(row);
    if (object == nullptr) return;
    Memo2->setPlainText(ObjectInfoLines(*object).join(QLatin1Char('\n')));
    if (object->Selected) {
        Model->SelectObject(0);
        Pop1c->setEnabled(false);
    } else {
        Model->SelectObject(row + 1);
        Pop1c->setEnabled(true);
    }
    requestFrame();
}

void TFGrafico3DD::setEveryListed(const std::function<bool(bool)>& rule) {
    // Flag and box each follow the rule from their own state: after "Objects/Structs" they may differ.
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        if (T3DObject* object = objectAt(i)) object->Visible = rule(object->Visible);
        setListChecked(i, rule(CheckListBox1->item(i)->checkState() == Qt::Checked));
    }
    requestFrame();
}

void TFGrafico3DD::Pop1hClick() {
    setEveryListed([](bool) { return true; });
}

void TFGrafico3DD::Pop1iClick() {
    setEveryListed([](bool) { return false; });
}

void TFGrafico3DD::Pop1jClick() {
    setEveryListed([](bool shown) { return !shown; });
}

void TFGrafico3DD::Pop1cClick() {
    if (Model) Model->SelectObject(0);
    Pop1c->setEnabled(false);
    requestFrame();
}

void TFGrafico3DD::PopupMenu1Popup() {
    Objetos1->menuAction()->setEnabled(CheckListBox1->count() > 0);
}

// ---- Texts and keys ----

void TFGrafico3DD::LTituloClick() {
    dialogs().openUrl(kMakerUrl);
}

void TFGrafico3DD::FormKeyPress(QChar key) {
    if (!Ready) return;
    if (key == QLatin1Char('\r')) {
        BitBtn1->setFocus();
        BitBtn1Click();
    }
}

bool TFGrafico3DD::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LTitulo && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && LTitulo->rect().contains(mouse->position().toPoint()))
            LTituloClick();
        return false;
    }
    if (watched == windowHandle()) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            requestFrame();
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) FormKeyPress(QLatin1Char('\r'));
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            requestFrame();
            break;
        case QEvent::MouseMove: // a drag moves the camera; a bare hover changes nothing
            if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) requestFrame();
            break;
        default:
            break;
        }
    }
    return false; // never consumed: the focused control gets the key as well
}
