// Where the two texts of the bottom band go, so that neither is hidden by the controls group.
// At the design width a 635-pixel group leaves 165 pixels beside it: room for the three lines of
// the quantity text, not for the schedule label as well. So the quantity text keeps its corner at
// the left, the group moves right just far enough to clear it (centred again once the window is
// wide enough), and the schedule label takes one line under the group, centred. Before the group
// is shown the schedule label sits over the progress bar, centred.
#pragma once

#include <QRect>

inline constexpr int kControlsGroupWidth = 635;
inline constexpr int kControlsGroupHeight = 39;
// The widest quantity line ("Proj. Básico: 2.974.027,01") at its 11-pixel font, three lines high.
inline constexpr QRect kStatusTextPlace{15, 5, 146, 42};
// Room for "Cronograma: Posição da Obra em 00/00/0000" and the loading text.
inline constexpr int kScheduleLabelWidth = 320;
inline constexpr int kScheduleLabelLineHeight = 11; // one line of the label's 10-pixel font
inline constexpr int kBottomBandHeight = 50;

struct TBottomBandPlaces {
    QRect StatusText;    // LStatusText
    QRect ControlsGroup; // GroupBox5
    QRect ScheduleLabel; // Label3
};

// outerWidth centres the group as the resize rule does; clientWidth bounds it.
TBottomBandPlaces BottomBandPlaces(int outerWidth, int clientWidth, bool controlsShown);
