// "Cronograma (Gantt)": the schedule as bars over time beside the 3D view, one row per scheduled
// object, coloured by the object's 4D state at the schedule position. A non-modal window kept with
// the viewer; the viewer feeds it the schedule, the position and the selection, and hears back a
// row picked or the position's line dragged. The window never changes the model.
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "GanttRows.h"
#include "Values.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class T3DObject;
class TGanttChart;

class TGanttWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TGanttWindow(QWidget* parent = nullptr);

    // The scene's objects (nullptr: no scene, no rows) and the dates their states are read from;
    // after loading and whenever the status date changes. The objects must stay alive until the
    // next call: give nullptr before the model goes away. A new scene is fitted whole.
    void SetSchedule(const std::vector<std::unique_ptr<T3DObject>>* objects, TDateTime referenceDate,
                     TDateTime statusDate);
    // The rows' states at the position; the position's line moves there.
    void SetPosition(TDateTime position);
    // Objects were shown or hidden in the 3D view.
    void ShownChanged();
    // The object selected in the viewer (-1: none): its row is highlighted and scrolled into view
    // and the detail line describes it. Never emits ObjectClicked.
    void SetSelectedObject(int index);
    int SelectedObject() const { return selected_; }

    // The object indices of the rows, top to bottom.
    std::vector<int> RowObjects() const;
    TGanttChart* Chart() const { return chart_; }

  signals:
    // A row was clicked, in the columns or on the chart: its object index.
    void ObjectClicked(int index);
    // The position's line was dragged to another whole day.
    void PositionDragged(TDateTime day);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TGanttOptions options() const;
    // The rows again; while the window is hidden only marked stale, so playback and the strip
    // cost nothing for a Gantt nobody looks at.
    void refreshRows();
    void showDetail();
    void showDates();

    QComboBox* sort_ = nullptr;
    QCheckBox* shownOnly_ = nullptr;
    QLineEdit* search_ = nullptr;
    QPushButton* fit_ = nullptr;
    QLabel* dates_ = nullptr;
    TGanttChart* chart_ = nullptr;
    QLabel* detail_ = nullptr;

    const std::vector<std::unique_ptr<T3DObject>>* objects_ = nullptr;
    TDateTime referenceDate_ = 0;
    TDateTime statusDate_ = 0;
    TDateTime position_ = 0;
    int selected_ = -1;
    bool rowsStale_ = false;
};
