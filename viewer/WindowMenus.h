// The render panel's context menu PopupMenu1 as one table of rows, in menu order. The window's
// buildPopupMenu1 walks it: each row makes an item, a submenu or a separator in its parent menu,
// stores it in the window's field of that name and connects its click handler.
#pragma once

#include <span>

class QAction;
class QMenu;
class TFGrafico3DD;

enum class TMenuKind { Item, Submenu, Separator };
enum class TMenuCheck { None, Unchecked, Checked };

struct TMenuRow {
    TMenuKind Kind;
    QMenu* TFGrafico3DD::*Parent;
    const char* Name;               // component name, also the object name
    const char* Caption;            // UTF-8
    QAction* TFGrafico3DD::*Action; // items
    QMenu* TFGrafico3DD::*Menu;     // submenus
    int Shortcut;                   // a Qt key, 0 for none
    TMenuCheck Check;
    int Tag;      // -1: the item carries none
    bool Picture; // the small picture of "Ajuda"
    bool Enabled;
    void (TFGrafico3DD::*Click)(); // null: connected elsewhere, or none
};

std::span<const TMenuRow> PopupMenuRows();
