// The main window's schedule handlers: the time-step menu PopupMenu2 and the schedule position it
// moves, the keys that step it, the report dialog and the picture export. The rules live in
// SchedulePosition, ActivitiesReport and PictureExport.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <functional>
#include <utility>

#include "Dialogs.h"
#include "DisplayTexts.h"
#include "PictureExport.h"
#include "SchedulePosition.h"
#include "T3DModel.h"
#include "UAtividades.h"
#include "UGrafico3DD.h"

namespace {

const QString kPictureSaved = QStringLiteral("KALDRO INFORMA:\r\rArquivo salvado com sucesso!");
const QString kPictureFailed = QStringLiteral("KALDRO INFORMA:\r\rFalha ao salvar esta imagem!");

// A left click released over the watched widget runs the action.
class TClickFilter : public QObject {
  public:
    TClickFilter(QWidget* watched, std::function<void()> action)
        : QObject(watched), watched_(watched), action_(std::move(action)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched_ && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && watched_->rect().contains(mouse->position().toPoint()))
                action_();
        }
        return false;
    }

  private:
    QWidget* watched_;
    std::function<void()> action_;
};

} // namespace

void TFGrafico3DD::buildPopupMenu2() {
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->installEventFilter(this); // the function keys act also while it is open
    auto item = [this](const char* name, const QString& caption, QKeySequence keys) {
        QAction* action = PopupMenu2->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        // Shown in the menu; the window's key filter delivers the keys (ScheduleKeyDown).
        action->setShortcut(keys);
        return action;
    };
    Avancar1 = item("Avancar1", QStringLiteral("Avançar"), QKeySequence(Qt::Key_PageDown));
    Voltar1 = item("Voltar1", QStringLiteral("Voltar"), QKeySequence(Qt::Key_PageUp));
    PopupMenu2->addSeparator();
    Pop1 = item("Pop1", QStringLiteral("Diário"), QKeySequence(Qt::Key_F5));
    Pop10 = item("Pop10", QStringLiteral("Decenal"), QKeySequence(Qt::Key_F6));
    Pop15 = item("Pop15", QStringLiteral("Quinzenal"), QKeySequence(Qt::Key_F7));
    Pop30 = item("Pop30", QStringLiteral("Mensal"), QKeySequence(Qt::Key_F8));
    for (QAction* step : {Pop1, Pop10, Pop15, Pop30})
        step->setCheckable(true);
    Pop30->setChecked(true);

    connect(Avancar1, &QAction::triggered, this, &TFGrafico3DD::Avancar1Click);
    connect(Voltar1, &QAction::triggered, this, &TFGrafico3DD::Voltar1Click);
    connect(Pop1, &QAction::triggered, this, &TFGrafico3DD::Pop1Click);
    connect(Pop10, &QAction::triggered, this, &TFGrafico3DD::Pop10Click);
    connect(Pop15, &QAction::triggered, this, &TFGrafico3DD::Pop15Click);
    connect(Pop30, &QAction::triggered, this, &TFGrafico3DD::Pop30Click);
    connect(Pop1m, &QAction::triggered, this, &TFGrafico3DD::Pop1mClick);
    connect(ResumonaData1, &QAction::triggered, this, &TFGrafico3DD::ResumonaData1Click);

    // The position line opens the menu just below itself.
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setToolTip(QStringLiteral("Posição no cronograma: clique para avançar ou voltar [PgDn/PgUp]"));
    new TClickFilter(Label3, [this] { PopupMenu2->popup(Label3->mapToGlobal(QPoint(0, Label3->height()))); });
}

void TFGrafico3DD::startSchedulePosition() {
    static const std::vector<std::unique_ptr<T3DObject>> noObjects;
    SetSchedulePosition(StartSchedulePosition(Model ? Model->Objects : noObjects, ReferenceDate));
}

void TFGrafico3DD::SetSchedulePosition(TDateTime date) {
    ReportDate = ClampedSchedulePosition(date);
    Label3->setText(SchedulePositionText(ReportDate));
    refresh4D();
}

void TFGrafico3DD::StepSchedule(int stepDays, int direction) {
    const std::pair<QAction*, int> steps[] = {
        {Pop1, kStepDaily}, {Pop10, kStepTenDays}, {Pop15, kStepFortnight}, {Pop30, kStepMonthly}};
    for (const auto& [action, days] : steps)
        action->setChecked(days == stepDays);
    scheduleStep_ = stepDays;
    // The position exists once the scene is loaded.
    if (Ready) SetSchedulePosition(StepSchedulePosition(ReportDate, stepDays, direction));
}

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
    StepSchedule(scheduleStep_, 1);
}

void TFGrafico3DD::Voltar1Click() {
    StepSchedule(scheduleStep_, -1);
}

void TFGrafico3DD::ScheduleKeyDown(int key) {
    using THandler = void (TFGrafico3DD::*)();
    const std::pair<int, THandler> keys[] = {
        {Qt::Key_PageDown, &TFGrafico3DD::Avancar1Click}, {Qt::Key_PageUp, &TFGrafico3DD::Voltar1Click},
        {Qt::Key_F5, &TFGrafico3DD::Pop1Click},           {Qt::Key_F6, &TFGrafico3DD::Pop10Click},
        {Qt::Key_F7, &TFGrafico3DD::Pop15Click},          {Qt::Key_F8, &TFGrafico3DD::Pop30Click},
    };
    // The 4D view's check items toggle as a click on them would.
    if (key == Qt::Key_F9) Simulacao4D1->trigger();
    if (key == Qt::Key_F12) Reproduzir1->trigger();
    for (const auto& [code, handler] : keys)
        if (code == key) (this->*handler)();
}

void TFGrafico3DD::ResumonaData1Click() {
    if (!Ready) return; // no scene and no position to report on yet
    TFAtividades dialog(*this);
    dialog.exec();
}

void TFGrafico3DD::Pop1mClick() {
    const QString path = Dialogs().AskSaveFileName(QStringLiteral("Salvar Imagem"), kPictureDefaultName,
                                                   kPictureDefaultSuffix, kPictureFilter);
    if (path.isEmpty()) return;
    // The view itself, rendered once more into the panel's framebuffer: whatever covers the
    // window or wherever it stands, the picture holds the scene.
    const QImage frame = contextCreated_ && !tornDown_ ? Panel1->GrabPicture() : QImage();
    if (frame.isNull() || !SavePicture(CaptionedPicture(frame, Label3->text()), path)) {
        Dialogs().ShowMessage(kPictureFailed, kApplicationTitle);
        return;
    }
    Dialogs().ShowMessage(kPictureSaved, kApplicationTitle);
}
