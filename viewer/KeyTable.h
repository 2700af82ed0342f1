// Every key the main window acts on, once: which action it runs and when it may. Both of the
// window's key filters (the window's own, and the one on its open menus) dispatch through
// KeyRowFor, and the menus show the key of an item's action from KeyText, so a key has one
// meaning and fires once by construction. No widgets; tested without a display.
#pragma once

#include <QChar>
#include <QString>
#include <span>

#include "navigation/CameraSteps.h"

enum class TKeyAction {
    None,           // a menu item without a key
    CameraStep,     // W X A D K L Q E Z C: one fixed camera step (the row's Step)
    ProjectToggle,  // Enter typed: the project button, as a click on it
    LinesOnToggled, // "H" or "h" typed: the object last toggled in the list is drawn with lines
    Avancar,        // Page Down: the ticked step forward
    Voltar,         // Page Up: the ticked step back
    Diario,         // F5 .. F8: choose the step and move one step forward
    Decenal,
    Quinzenal,
    Mensal,
    Simulacao4D, // F9
    Navegador,   // F10
    TelaCheia,   // F11
    Reproduzir,  // F12
    LinhaTempo,  // F3: the time strip shown or hidden
    Gantt,       // F4: the Gantt window
};

enum class TKeyWhen {
    Always,       // whenever the window has the key, auto-repeat included
    OnceLoaded,   // only once the scene is loaded (Ready)
    OncePerPress, // the 4D switches: a held key's auto-repeat does not switch them back and forth
};

struct TKeyRow {
    // A Qt key code, matched whatever the case and modifiers; for a typed row, the upper-case
    // character typed, so Ctrl+H (which types a control character) is not "H".
    int Key;
    TKeyAction Action;
    TKeyWhen When;
    bool InMenus;     // also acts while a menu is open: the menus close and the key acts once
    bool Typed;       // matched on the character typed (FormKeyPress), not on the key (FormKeyDown)
    TCameraStep Step; // CameraStep rows
};

std::span<const TKeyRow> KeyRows();

// A key going down (Key, no character) or a character typed (Typed, Key 0).
struct TKeyPress {
    int Key = 0;
    QChar Typed;
    bool Loaded = false;
    bool AutoRepeat = false;
    bool MenuOpen = false;
};

TKeyPress KeyDown(int key, bool loaded, bool autoRepeat, bool menuOpen);
TKeyPress KeyTyped(QChar character, bool loaded);

// The row a press runs, null when no row allows it.
const TKeyRow* KeyRowFor(const TKeyPress& press);

// The character a key press types, as FormKeyPress gets it: a carriage return for Return and
// Enter, the one character of text otherwise; null when it types none or several.
QChar TypedCharacter(int key, const QString& text);

// The key a menu item of this action shows beside its caption ("F10", "PgDown"); empty for none.
QString KeyText(TKeyAction action);

// The camera step the table gives a navigation key (W X A D K L Q E Z C, any case or
// modifiers), applied; false, and nothing changed, for every other key. The rules' tests state the
// steps by key through it.
bool ApplyKeyStep(int keyCode, TViewCamera& camera, TNavigationState& steps);
