// The fixed views of the context menu's "Outras Vistas". "Vista Inicial" is SetInitialView
// (ViewRecords.h), the same as the start view.
#pragma once

#include "navigation/NavigationState.h"

enum class TPresetView {
    Geral1,
    Geral2,
    Geral3
}; // "Geral 1 (Montante)", "Geral 2 (Jusante)", "Geral 3 (Montante)"

// Assigns the view's eye and angles; "Geral 1" also the three differences, the others keep them.
void SetPresetView(TPresetView view, TViewCamera& camera);
