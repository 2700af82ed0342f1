// The legend of the 4D view: a small picture, drawn over the top-right corner of the view, that
// says which date the view shows and the status date it is read from, names the states with a
// swatch each and counts the objects in each state at the position.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "ObjectState4D.h"
#include "Values.h"

struct TLegend4D {
    TDateTime Position = 0;
    TDateTime StatusDate = 0; // 0: the schedule has no status date
    bool Ghosts = true;       // not started: ghost (true) or hidden
    bool Playing = false;
    TState4DCounts Counts{};       // objects per state at the position
    bool StatusDateChosen = false; // by the planner, not the schedule's own
};

// "Simulação 4D em dd/mm/yyyy", with " (reproduzindo)" while the schedule plays.
QString Legend4DTitle(const TLegend4D& legend);
// "Data de status: dd/mm/yyyy", with " (escolhida)" when the planner chose it and " - PREVISÃO"
// when the position is past it.
QString Legend4DStatusLine(const TLegend4D& legend);

// The rows under the title, in order: in execution, late, finished, not started (ghost or
// hidden), without dates; each with its count.
QStringList Legend4DRows(const TLegend4D& legend);

// A state's swatch, drawn the way the frame draws such objects (Tint4D.h): a neutral grainy grey lit
// from the top left for the own look (finished, no dates), the tint over it for work in execution,
// the tint and the stripes for late work, the translucent ghost for work not started, nothing when
// ghosts are hidden. ARGB32, top row first.
QImage Legend4DSwatch(TState4D state, bool ghosts);

// The legend as an ARGB32 picture on a translucent dark background, top row first.
QImage Legend4DPicture(const TLegend4D& legend);
