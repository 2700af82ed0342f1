// "Gravar Vídeo 4D": the planner chooses the dates, the step, how long each step stays on screen,
// the size and the view of a 4D video. A line under the fields says how long the video will be.
// "Gravar..." reads the typed dates as the status date dialog does and closes only on a request
// that can be recorded; a refused one is said through Dialogs and the dialog stays open.
#pragma once

#include <QDialog>
#include <QSize>
#include <memory>
#include <optional>
#include <vector>

#include "VideoPlan.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class T3DObject;
class TDateField;

class TVideoDialog : public QDialog {
    Q_OBJECT

  public:
    // Opens on the request DefaultVideoRequest gives for the model's objects, their reference and
    // status dates and the player's step; viewSize is the view's size in pixels, offered as
    // "Da vista".
    TVideoDialog(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate,
                 TDateTime statusDate, int stepDays, QSize viewSize, QWidget* parent = nullptr);

    // The fields' request; once accepted, the one to record.
    TVideoRequest Request() const;

    TDateField* FirstDate = nullptr;      // "Primeira data"
    TDateField* LastDate = nullptr;       // "Última data"
    QComboBox* StepBox = nullptr;         // "Passo", in kVideoSteps' order
    QDoubleSpinBox* SecondsBox = nullptr; // "Segundos por passo"
    QComboBox* SizeBox = nullptr;         // "Tamanho": the view's, 1280 × 720, 1920 × 1080
    QComboBox* ViewBox = nullptr;         // "Vista", in TVideoView's order
    QLabel* Summary = nullptr;            // "24 datas, 600 quadros, 24 s"
    QPushButton* RecordButton = nullptr;  // "Gravar..."
    QPushButton* CancelButton = nullptr;  // "Cancelar"

  private:
    void showSummary();
    void tryAccept();
    // The request with the dates as typed so far; none while a field does not hold a whole date.
    std::optional<TVideoRequest> typedRequest() const;
};
