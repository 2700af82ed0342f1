// The main window's handlers of keys, navigation, view controls, the schedule position, the
// report, the picture and the 4D view: each forwards to a part the window owns (TNavigationInput,
// TDifferenceEditor, TSchedulePlayer) or to a plain rule, stores its choice and asks for a frame.
// None of them touches GL: the frame applies what they stored.
#include <QAction>
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>
#include <string_view>

#include "Dialogs.h"
#include "DisplayTexts.h"
#include "KeyTable.h"
#include "PictureExport.h"
#include "RenderPanel.h"
#include "SceneFiles.h"
#include "ScheduleCheck.h"
#include "ScheduleCheckDialog.h"
#include "ScheduleFrames.h"
#include "SchedulePosition.h"
#include "SiteSettings.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "UAtividades.h"
#include "UGrafico3DD.h"
#include "VideoEncoder.h"
#include "ViewPick.h"
#include "WholeFile.h"
#include "WindowMenus.h"
#include "navigation/DifferenceEditor.h"
#include "navigation/LayoutRule.h"
#include "navigation/MotionFrames.h"
#include "navigation/NavigationInput.h"
#include "navigation/NavigationTexts.h"
#include "navigation/PresetViews.h"
#include "navigation/UpDown.h"
#include "schedule/SchedulePlayer.h"
#include "schedule/StatusDateDialog.h"
#include "timeline/TimeOnScreen.h"
#include "video/VideoDialog.h"
#include "video/VideoRecorder.h"

namespace {

const QString kPictureSaved = QStringLiteral("KALDRO INFORMA:\r\rArquivo salvado com sucesso!");
const QString kPictureFailed = QStringLiteral("KALDRO INFORMA:\r\rFalha ao salvar esta imagem!");

// Keeps only the left, middle and right buttons, in that order; any other button Qt reports is
// dropped.
TMouseButtons heldButtons(Qt::MouseButtons held) {
    return {held.testFlag(Qt::LeftButton), held.testFlag(Qt::MiddleButton), held.testFlag(Qt::RightButton)};
}

} // namespace

// The player, timeOnScreen_ and motion_ must already exist, since their pointers are dereferenced
// here. Their signals carry only later changes, so the closing showViewState call makes the items
// match their state from the start.
void TFGrafico3DD::connectParts() {
    connect(SpeedButton10, &QAbstractButton::clicked, this, &TFGrafico3DD::SpeedButton10Click);
    connect(SpeedButton14, &QAbstractButton::clicked, this, &TFGrafico3DD::SpeedButton14Click);
    connect(SpeedButton7, &QAbstractButton::clicked, this, &TFGrafico3DD::SpeedButton7Click);
    for (QRadioButton* radio : {RadioGroup1Item0, RadioGroup1Item1, RadioGroup1Item2})
        connect(radio, &QAbstractButton::clicked, this, &TFGrafico3DD::RadioGroup1Click);
    connect(UpDown1, &TUpDown::Clicked, this, &TFGrafico3DD::UpDown1Click);

    // The player holds the position, the step, the mode and playback; the items and Label3 show them.
    connect(player_.get(), &TSchedulePlayer::PositionChanged, this,
            [this](TDateTime position) { Label3->setText(SchedulePositionText(position)); });
    // Each item mirrors state the player keeps: the step and pace come back through showStep and
    // showPace, which check the one matching item.
    connect(player_.get(), &TSchedulePlayer::StepChosen, this, &TFGrafico3DD::showStep);
    connect(player_.get(), &TSchedulePlayer::Mode4DChanged, Simulacao4D1, &QAction::setChecked);
    connect(player_.get(), &TSchedulePlayer::GhostsChanged, Fantasma1, &QAction::setChecked);
    connect(player_.get(), &TSchedulePlayer::PlayingChanged, Reproduzir1, &QAction::setChecked);
    connect(player_.get(), &TSchedulePlayer::PaceChosen, this, &TFGrafico3DD::showPace);
    connect(timeOnScreen_.get(), &TTimeOnScreen::StripShownChanged, LinhaTempo1, &QAction::setChecked);
    connect(motion_.get(), &TMotionFrames::EnabledChanged, Fluido1, &QAction::setChecked);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setToolTip(QStringLiteral("Posição no cronograma: clique para avançar ou voltar [PgDn/PgUp]"));
    showViewState();
}

// Pulls every mirrored state from its owner at once; use it whenever the items may be out of step,
// not only at start.
void TFGrafico3DD::showViewState() {
    showSwitches();
    Simulacao4D1->setChecked(player_->Mode4D());
    Fantasma1->setChecked(player_->Ghosts());
    Reproduzir1->setChecked(player_->Playing());
    showStep(player_->StepDays());
    showPace(player_->PaceMs());
    LinhaTempo1->setChecked(timeOnScreen_->StripShown());
    Fluido1->setChecked(motion_->Enabled());
}

void TFGrafico3DD::showSwitches() {
    // Each light item shows its switch twice, as a check mark and as data 1 or 0.
    const std::pair<QAction*, int> lights[] = {
        {Pop1k1, kLightNorte}, {Pop1k2, kLightSul}, {Pop1k3, kLightLeste}, {Pop1k4, kLightOeste}};
    for (const auto& [item, light] : lights) {
        item->setChecked(LightOn[light]);
        item->setData(LightOn[light] ? 1 : 0);
    }
    // The caption names the shading the next click switches to.
    Pop1f->setText(FlatShading ? QStringLiteral("Acabamento Gouraud") : QStringLiteral("Acabamento Flat"));
    // The tag is 1 while flat shading is on, matching the light items' 1 for on.
    Pop1f->setData(FlatShading ? 1 : 0);
}

void TFGrafico3DD::showStep(int stepDays) {
    // Checks only the item whose days equal stepDays; a value that matches none leaves all four
    // unchecked.
    const std::pair<QAction*, int> steps[] = {
        {Pop1, kStepDaily}, {Pop10, kStepTenDays}, {Pop15, kStepFortnight}, {Pop30, kStepMonthly}};
    for (const auto& [action, days] : steps)
        action->setChecked(days == stepDays);
}

void TFGrafico3DD::showPace(int milliseconds) {
    // Same rule as showStep: a pace matching none of the three leaves every item unchecked.
    const std::pair<QAction*, int> paces[] = {
        {Velocidade1a, kPaceFast}, {Velocidade1b, kPaceNormal}, {Velocidade1c, kPaceSlow}};
    for (const auto& [action, pace] : paces)
        action->setChecked(pace == milliseconds);
}

// ---- Keys ----

void TFGrafico3DD::FormKeyDown(int key, Qt::KeyboardModifiers /*shift: ignored*/, bool autoRepeat) {
    // KeyDown turns the key into a TKeyPress that runKey looks up in the key table; the modifiers
    // never reach it.
    runKey(KeyDown(key, Ready, autoRepeat, false));
}

void TFGrafico3DD::FormKeyPress(QChar key) {
    runKey(KeyTyped(key, Ready));
}

// Returns false, with nothing run and no frame asked for, when the key table has no row for the
// press. A press made while a menu was open first closes every menu, so the action's effect is not
// left behind an open menu.
bool TFGrafico3DD::runKey(const TKeyPress& press) {
    const TKeyRow* row = KeyRowFor(press);
    if (row == nullptr) return false;
    if (press.MenuOpen) closeMenus();
    runKeyAction(*row);
    RequestFrame();
    return true;
}

void TFGrafico3DD::closeMenus() {
    // Submenus found under PopupMenu1 are hidden as well as the two top menus, so no cascade stays
    // open.
    for (QMenu* menu : PopupMenu1->findChildren<QMenu*>())
        menu->hide();
    PopupMenu1->hide();
    PopupMenu2->hide();
}

void TFGrafico3DD::runKeyAction(const TKeyRow& row) {
    // Rows that only forward to an item's handler return at once; the rest break to the end.
    // Either way runKey asks for a frame afterwards.
    switch (row.Action) {
    case TKeyAction::None:
        break;
    case TKeyAction::CameraStep:
        navigation_->CameraStep(row.Step);
        break;
    case TKeyAction::ProjectToggle:
        // Focus moves to BitBtn1 before the click, as it would for a real click on it.
        BitBtn1->setFocus();
        BitBtn1Click();
        break;
    case TKeyAction::LinesOnToggled:
        // Acts only on the object whose check box was toggled last; before any toggle nothing
        // happens.
        if (LastToggledObject != nullptr) LastToggledObject->SetDrawMode(1); // lines from now on
        break;
    case TKeyAction::Avancar:
        return Avancar1Click();
    case TKeyAction::Voltar:
        return Voltar1Click();
    case TKeyAction::Diario:
        return Pop1Click();
    case TKeyAction::Decenal:
        return Pop10Click();
    case TKeyAction::Quinzenal:
        return Pop15Click();
    case TKeyAction::Mensal:
        return Pop30Click();
    case TKeyAction::Simulacao4D: // the check items toggle as a click on them would
        return Simulacao4D1->trigger();
    case TKeyAction::Reproduzir:
        return Reproduzir1->trigger();
    case TKeyAction::LinhaTempo:
        return LinhaTempo1->trigger();
    case TKeyAction::Gantt:
        return Gantt1Click();
    case TKeyAction::Navegador:
        return Pop1aClick();
    case TKeyAction::TelaCheia:
        return Pop1bClick();
    }
}

// ---- Mouse on the render panel, hold buttons, the difference editor ----

void TFGrafico3DD::Panel1MouseDown(int x, int y) {
    navigation_->MouseDown(x, y);
}
void TFGrafico3DD::Panel1MouseMove(Qt::MouseButtons held, int x, int y) {
    navigation_->MouseMove(heldButtons(held), x, y);
}
void TFGrafico3DD::Panel1DblClick() {
    Pop1bClick();
}
void TFGrafico3DD::Panel1Click(int x, int y) {
    if (!Ready || !Model) return;
    // The half-pixel offset aims at the centre of the clicked pixel, measured against the panel's
    // size in the same units as the mouse position.
    const TPickPoint point{x + 0.5, y + 0.5, static_cast<double>(Panel1->width()),
                           static_cast<double>(Panel1->height())};
    // Only objects that are visible and that the player currently draws solid can be hit.
    // chooseObject then ignores an index outside the object list and an object already selected,
    // so a miss or a second click on the same object changes nothing.
    const int index = PickObject(Model->Objects, *this, point, [this](std::size_t i) {
        return Model->Objects[i]->Visible && player_->DrawsSolid(i);
    });
    chooseObject(index);
}
void TFGrafico3DD::Panel1MouseWheel(int angleDelta) {
    navigation_->Wheel(angleDelta);
}

void TFGrafico3DD::SpeedButton1MouseDown() {
    navigation_->HoldDown(THoldButton::SpeedButton1);
}
void TFGrafico3DD::SpeedButton2MouseDown() {
    navigation_->HoldDown(THoldButton::SpeedButton2);
}
void TFGrafico3DD::SpeedButton3MouseDown() {
    navigation_->HoldDown(THoldButton::SpeedButton3);
}
void TFGrafico3DD::SpeedButton4MouseDown() {
    navigation_->HoldDown(THoldButton::SpeedButton4);
}
void TFGrafico3DD::SpeedButton5MouseDown() {
    navigation_->HoldDown(THoldButton::SpeedButton5);
}
void TFGrafico3DD::SpeedButton6MouseDown() {
    navigation_->HoldDown(THoldButton::SpeedButton6);
}
void TFGrafico3DD::SpeedButton8MouseDown() {
    navigation_->HoldDown(THoldButton::SpeedButton8);
}
void TFGrafico3DD::SpeedButton9MouseDown() {
    navigation_->HoldDown(THoldButton::SpeedButton9);
}
void TFGrafico3DD::SpeedButton12MouseDown() {
    navigation_->HoldDown(THoldButton::SpeedButton12);
}
void TFGrafico3DD::SpeedButton13MouseDown() {
    navigation_->HoldDown(THoldButton::SpeedButton13);
}
// A release stops a timer, not a button: SpeedButton1 and 4 stop Timer2, 2 and 3 Timer1, 5 and 6
// Timer3, and 8, 9, 12 and 13 Timer4, as the release handlers in kHoldButtons pair them.
void TFGrafico3DD::SpeedButton1MouseUp() {
    navigation_->HoldUp(THoldTimer::Timer2);
}
void TFGrafico3DD::SpeedButton3MouseUp() {
    navigation_->HoldUp(THoldTimer::Timer1);
}
void TFGrafico3DD::SpeedButton5MouseUp() {
    navigation_->HoldUp(THoldTimer::Timer3);
}
void TFGrafico3DD::SpeedButton8MouseUp() {
    navigation_->HoldUp(THoldTimer::Timer4);
}
// Each timer only forwards its tick; the navigation input decides what a tick of that timer moves.
void TFGrafico3DD::Timer1Timer() {
    navigation_->Tick(THoldTimer::Timer1);
}
void TFGrafico3DD::Timer2Timer() {
    navigation_->Tick(THoldTimer::Timer2);
}
void TFGrafico3DD::Timer3Timer() {
    navigation_->Tick(THoldTimer::Timer3);
}
void TFGrafico3DD::Timer4Timer() {
    navigation_->Tick(THoldTimer::Timer4);
}

void TFGrafico3DD::RadioGroup1Click() {
    // The difference editor reads which radio item is chosen itself; the window only reports the
    // click.
    differenceEditor_->ItemClicked();
}
void TFGrafico3DD::UpDown1Click(bool up) {
    differenceEditor_->Stepped(up);
}

// ---- Preset views, lights, shading, background ----

void TFGrafico3DD::Pop1eClick() {
    // Unlike the three general views, the initial view also resets the difference editor.
    SetInitialView(*this);
    differenceEditor_->Reset();
    RequestFrame();
}
void TFGrafico3DD::Pop1d2Click() {
    SetPresetView(TPresetView::Geral1, *this);
    RequestFrame();
}
void TFGrafico3DD::Pop1d3Click() {
    SetPresetView(TPresetView::Geral2, *this);
    RequestFrame();
}
void TFGrafico3DD::Pop1d4Click() {
    SetPresetView(TPresetView::Geral3, *this);
    RequestFrame();
}

// The switches hold the choice; the items' check marks and tags show it.
void TFGrafico3DD::switchLight(int light) {
    // LightOn holds the state; showSwitches then redraws the marks and tags of all four lights,
    // not only this one.
    LightOn[light] = !LightOn[light];
    showSwitches();
    RequestFrame();
}
void TFGrafico3DD::Pop1k1Click() {
    switchLight(kLightNorte);
}
void TFGrafico3DD::Pop1k2Click() {
    switchLight(kLightSul);
}
void TFGrafico3DD::Pop1k3Click() {
    switchLight(kLightLeste);
}
void TFGrafico3DD::Pop1k4Click() {
    switchLight(kLightOeste);
}

void TFGrafico3DD::Pop1fClick() {
    // The caption then names the other shading, so the item always offers the switch back.
    FlatShading = !FlatShading;
    showSwitches();
    RequestFrame();
}

void TFGrafico3DD::Fluido1Click() {
    // Qt has already toggled the checkable item, so its check state is the new choice.
    motion_->SetEnabled(Fluido1->isChecked());
}

void TFGrafico3DD::Pop1g1Click() {
    // Components run from 0 to 1: black here, mid grey and white below.
    BackgroundR = BackgroundG = BackgroundB = 0;
    ApplyBackground();
}
void TFGrafico3DD::Pop1g2Click() {
    BackgroundR = BackgroundG = BackgroundB = 0.5f;
    ApplyBackground();
}
void TFGrafico3DD::Pop1g3Click() {
    BackgroundR = BackgroundG = BackgroundB = 1;
    ApplyBackground();
}
// The next frame clears with BackgroundR, BackgroundG, BackgroundB.
void TFGrafico3DD::ApplyBackground() {
    RequestFrame();
}

// ---- Window modes, navigator, help ----

void TFGrafico3DD::Pop1bClick() {
    // WindowModeToggle decides both the window state and the item caption from FullScreen;
    // FullScreen takes its new value only after the window has changed.
    const TWindowModeStep step = WindowModeToggle(FullScreen);
    if (step.Maximise)
        showMaximized();
    else
        showNormal();
    SetItemCaption(*Pop1b, step.Pop1bCaption);
    FullScreen = step.FullScreen;
    RequestFrame();
}
void TFGrafico3DD::SpeedButton14Click() {
    Pop1bClick();
}

void TFGrafico3DD::Pop1aClick() {
    // Hidden now means it is about to be shown. Hiding it also moves it back to the top left
    // corner, so it opens there the next time.
    const bool visible = Panel2->isHidden();
    Panel2->setVisible(visible);
    if (!visible) Panel2->move(0, 0);
    SetItemCaption(*Pop1a, NavigatorItemCaption(visible));
    RequestFrame();
}
void TFGrafico3DD::SpeedButton10Click() {
    Pop1aClick();
}

void TFGrafico3DD::Panel2MouseDown(int x, int y) {
    NavDragX = x;
    NavDragY = y;
}
void TFGrafico3DD::Panel2MouseUp(int x, int y) {
    // NavigatorRelease takes the navigator's place, the stored press point and the release point;
    // the place and drag point it returns replace the stored ones for the next drag.
    const TNavigatorPlace place = NavigatorRelease({Panel2->x(), Panel2->y(), NavDragX, NavDragY}, x, y);
    Panel2->move(place.Left, place.Top);
    NavDragX = place.DragX;
    NavDragY = place.DragY;
}

void TFGrafico3DD::Ajuda1Click() {
    Dialogs().ShowMessage(kNavigationHelp, kApplicationTitle);
}
void TFGrafico3DD::SpeedButton7Click() {
    // Opens the menu 5 pixels to the right of the cursor, not under it.
    PopupMenu1->popup(QCursor::pos() + QPoint(5, 0));
}

// ---- Schedule position, report, picture ----

void TFGrafico3DD::Pop1Click() {
    StepSchedule(kStepDaily);
}
void TFGrafico3DD::Pop10Click() {
    StepSchedule(kStepTenDays);
}
void TFGrafico3DD::Pop15Click() {
    StepSchedule(kStepFortnight);
}
void TFGrafico3DD::Pop30Click() {
    StepSchedule(kStepMonthly);
}
void TFGrafico3DD::Avancar1Click() {
    // Moves forwards by the player's current step; Voltar1Click moves back by the same step.
    StepSchedule(player_->StepDays(), 1);
}
void TFGrafico3DD::Voltar1Click() {
    StepSchedule(player_->StepDays(), -1);
}
void TFGrafico3DD::StepSchedule(int stepDays, int direction) {
    // The player applies the step and reports the new position and step through the signals wired
    // in connectParts.
    player_->Step(stepDays, direction);
}
void TFGrafico3DD::SetSchedulePosition(TDateTime date) {
    player_->SetPosition(date);
}

void TFGrafico3DD::ResumonaData1Click() {
    if (!Ready) return; // no scene and no position to report on yet
    TFAtividades dialog(*this);
    dialog.exec();
}

void TFGrafico3DD::Pop1mClick() {
    const QString path = Dialogs().AskSaveFileName(QStringLiteral("Salvar Imagem"), kPictureDefaultName,
                                                   kPictureDefaultSuffix, kPictureFilter);
    // Nothing is saved and no message is shown when the path is empty.
    if (path.isEmpty()) return;
    // The view itself, drawn once more off screen at the panel's size: whatever covers the window
    // or wherever it stands, the picture holds the scene, exactly as divare-render draws it.
    motion_->Settle(); // the picture is the still frame
    const QImage picture =
        pictureOfView(Panel1->size() * Panel1->devicePixelRatioF(), *this, player_->View4D(), Label3->text());
    // A null image and a failed save both give the same failure message.
    if (picture.isNull() || !SavePicture(picture, path)) {
        Dialogs().ShowMessage(kPictureFailed, kApplicationTitle);
        return;
    }
    Dialogs().ShowMessage(kPictureSaved, kApplicationTitle);
}

// ---- The 4D view ----

void TFGrafico3DD::Simulacao4D1Click() {
    player_->SetMode4D(Simulacao4D1->isChecked());
}
void TFGrafico3DD::Fantasma1Click() {
    player_->SetGhosts(Fantasma1->isChecked());
}
void TFGrafico3DD::Reproduzir1Click() {
    player_->TogglePlayback();
}
void TFGrafico3DD::Velocidade1aClick() {
    player_->SetPace(kPaceFast);
}
void TFGrafico3DD::Velocidade1bClick() {
    player_->SetPace(kPaceNormal);
}
void TFGrafico3DD::Velocidade1cClick() {
    player_->SetPace(kPaceSlow);
}

void TFGrafico3DD::LinhaTempo1Click() {
    timeOnScreen_->SetStripShown(LinhaTempo1->isChecked());
}
void TFGrafico3DD::Video4D1Click() {
    // Only one recording at a time, and only with a loaded model.
    if (!Ready || !Model || videoRecorder_->Recording()) return;
    // Device pixels again, so the dialog proposes the size the panel really shows.
    const QSize viewSize = Panel1->size() * Panel1->devicePixelRatioF();
    TVideoDialog dialog(Model->Objects, ReferenceDate, player_->StatusDate(), player_->StepDays(), viewSize,
                        this);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString path = Dialogs().AskSaveFileName(QStringLiteral("Gravar Vídeo 4D"), kVideoDefaultName,
                                                   QStringLiteral("mp4"), kVideoFilter);
    // Cancelling the file dialog after accepting the video dialog records nothing.
    if (path.isEmpty()) return;
    const TVideoRequest request = dialog.Request();
    // The states and legend at each date come from a player of the video's own, read as the
    // window's reads them (status date, ghosts), from the view chosen now.
    videoFrames_ = std::make_unique<TScheduleFrames>(
        *Model, ReferenceDate, player_->StatusDateChosen() ? player_->StatusDate() : 0, player_->Ghosts());
    // The camera below is taken after settling, so the video starts from the view at rest.
    motion_->Settle();
    const TViewCamera camera = CameraForView(request.View, *this);
    // The camera and size are copied into the lambda, so later view changes do not alter the
    // recording. It reads videoFrames_ at each call and yields a null image when they are gone or
    // the offscreen context cannot be prepared.
    const auto draw = [this, camera, size = request.Size](TDateTime date) {
        if (!videoFrames_ || !prepareOffscreen()) return QImage();
        return videoFrames_->Picture(date, true, size, camera, this, TRenderPanel::CurrentContextResolver());
    };
    // The recorder gets a new encoder of its own and calls draw for each date it records.
    videoRecorder_->Record(request, path, std::make_unique<TVideoEncoder>(), draw, this);
}

void TFGrafico3DD::Gantt1Click() {
    timeOnScreen_->ShowGantt();
}

void TFGrafico3DD::DataStatus1Click() {
    if (!Ready || !Model) return; // the schedule's own date comes from the loaded objects
    // Passes 0 when no status date has been chosen, next to the date the schedule itself gives.
    TFDataStatus dialog(player_->StatusDateChosen() ? player_->StatusDate() : 0,
                        player_->ScheduleStatusDate(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    player_->SetStatusDate(dialog.Chosen());
    // The chosen date is remembered for the current working directory.
    RememberStatusDate(QDir::currentPath(), dialog.Chosen());
}

void TFGrafico3DD::VerificarCronograma1Click() {
    if (!Ready || !Model) return; // the check compares the loaded objects with the file
    const std::filesystem::path path = FileSystemPath(SchedulePath());
    // bytes owns the memory that text views, so it must outlive the CheckSchedule call.
    TFileBytes bytes;
    // A file that cannot be read is checked as empty text, so the dialog still opens with the
    // comparison.
    const std::string_view text = ReadWholeFile(path, bytes) ? bytes.Text() : std::string_view();
    TFVerificaCronograma dialog(CheckSchedule(Model->Objects, text, CurrentYear()),
                                QString::fromStdString(path.string()), this);
    dialog.exec();
}
