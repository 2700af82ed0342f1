// The legend of the 4D view: a small picture, drawn over the top-right corner of the view, that
// names the colours and says which date the view shows.
#pragma once

#include <QImage>
#include <QString>

#include "Values.h"

// "Simulação 4D em dd/mm/yyyy", with " (reproduzindo)" while the schedule plays.
QString Legend4DTitle(TDateTime position, bool playing);

// The rows under the title, in order: in execution, late, finished, not started (ghost or hidden).
QStringList Legend4DRows(bool ghosts);

// The legend as an ARGB32 picture on a translucent dark background, top row first.
QImage Legend4DPicture(TDateTime position, bool ghosts, bool playing);
