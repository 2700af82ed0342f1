// The window's two menus as tables of rows: PopupMenu1, the render panel's context menu, and
// PopupMenu2, the time-step menu. BuildMenu walks a table: each row makes an item, a submenu or a
// separator in its parent menu, stores it in the window's field of that name and connects its
// click handler. An item's key is shown from the key table beside its caption; the menu never
// acts on it itself (the window's key filters do).
#pragma once

#include <QString>
#include <span>

#include "KeyTable.h"

class QAction;
class QMenu;
class QObject;
class TFGrafico3DD;

enum class TMenuKind { Item, Submenu, Separator };

struct TMenuRow {
    TMenuKind Kind;
    QMenu* TFGrafico3DD::*Parent;
    const char* Name;               // component name, also the object name
    const char* Caption;            // UTF-8
    QAction* TFGrafico3DD::*Action; // items
    QMenu* TFGrafico3DD::*Menu;     // submenus
    TKeyAction Key;                 // the key shown beside the caption; None for none
    bool Checkable; // its check mark (and the tag of the light and shading items) the window sets
    bool Picture;   // the small picture of "Ajuda"
    bool Enabled;
    void (TFGrafico3DD::*Click)(); // null: none
};

std::span<const TMenuRow> PopupMenu1Rows();
std::span<const TMenuRow> PopupMenu2Rows();

// Makes the menu in the window's field root, then its rows; every menu and submenu gets keyFilter
// as an event filter, so the window's function keys reach it while the menu is open.
void BuildMenu(TFGrafico3DD& window, QMenu* TFGrafico3DD::*root, const char* rootName,
               std::span<const TMenuRow> rows, QObject* keyFilter);

// An item's caption, without the key shown beside it.
QString ItemCaption(const QAction& item);
// Sets the caption and keeps the key shown beside it.
void SetItemCaption(QAction& item, const QString& caption);
