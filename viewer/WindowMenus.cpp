// The render panel's context menu PopupMenu1, built once when the window is created from the
// table of navigation/PopupMenuTable.cpp.
#include <QAction>
#include <QMenu>

#include "Pictures.h"
#include "UGrafico3DD.h"
#include "navigation/PopupMenuTable.h"

void TFGrafico3DD::buildPopupMenu1() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->installEventFilter(this);
    for (const TMenuRow& row : PopupMenuRows()) {
        QMenu* parent = this->*row.Parent;
        const QString name = QString::fromLatin1(row.Name);
        const QString caption = QString::fromUtf8(row.Caption);
        switch (row.Kind) {
        case TMenuKind::Separator:
            parent->addSeparator();
            break;
        case TMenuKind::Submenu: {
            QMenu* sub = parent->addMenu(caption);
            sub->setObjectName(name);
            sub->menuAction()->setObjectName(name + QStringLiteral("Action"));
            sub->installEventFilter(this);
            this->*row.Menu = sub;
            break;
        }
        case TMenuKind::Item: {
            QAction* action = parent->addAction(caption);
            action->setObjectName(name);
            if (row.Shortcut != 0) {
                // Shown in the menu; the key handler acts on F10 and F11 (with the menu open,
                // through the menus' event filter), so a press never toggles twice.
                action->setShortcut(QKeySequence(row.Shortcut));
                action->setShortcutContext(Qt::WidgetShortcut);
            }
            if (row.Check != TMenuCheck::None) {
                action->setCheckable(true);
                action->setChecked(row.Check == TMenuCheck::Checked);
            }
            if (row.Tag >= 0) action->setData(row.Tag);
            if (row.Picture) action->setIcon(GlyphIcon(TGlyph::Bulb));
            action->setEnabled(row.Enabled);
            if (row.Click != nullptr) connect(action, &QAction::triggered, this, row.Click);
            this->*row.Action = action;
            break;
        }
        }
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFGrafico3DD::PopupMenu1Popup);
}
