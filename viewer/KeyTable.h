// Every key the main window acts on, once: which action it runs and when it may. Both of the
// window's key filters (the window's own, and the one on its open menus) dispatch through
// KeyActionFor, and the menus show the key of an item's action from KeyText, so a key has one
// meaning and fires once by construction. No widgets; tested without a display.
#pragma once

#include <QString>
#include <optional>
#include <span>

enum class TKeyAction {
    None,           // a menu item without a key
    CameraStep,     // W X A D K L Q E Z C: one fixed camera step (ApplyKeyStep)
    ProjectToggle,  // Return, Enter: the project button, as a click on it
    LinesOnToggled, // H: the object last toggled in the list is drawn with lines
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
};

enum class TKeyWhen {
    Always,       // whenever the window has the key, auto-repeat included
    OnceLoaded,   // only once the scene is loaded (Ready)
    OncePerPress, // the 4D switches: a held key's auto-repeat does not switch them back and forth
};

struct TKeyRow {
    int Key; // a Qt key code
    TKeyAction Action;
    TKeyWhen When;
    bool InMenus; // also acts while a menu is open: the menus close and the key acts once
};

std::span<const TKeyRow> KeyRows();

struct TKeyPress {
    int Key = 0;
    bool Loaded = false;
    bool AutoRepeat = false;
    bool MenuOpen = false;
};

// The action a key press runs, none when no row allows it.
std::optional<TKeyAction> KeyActionFor(const TKeyPress& press);

// The key a menu item of this action shows beside its caption ("F10", "PgDown"); empty for none.
QString KeyText(TKeyAction action);
