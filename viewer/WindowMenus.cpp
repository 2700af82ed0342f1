// The render panel's context menu PopupMenu1, built once when the window is created.
#include <QAction>
#include <QMenu>

#include "Pictures.h"
#include "UGrafico3DD.h"

void TFGrafico3DD::buildPopupMenu1() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    auto submenu = [](QMenu* menu, const char* name, const QString& caption) {
        QMenu* sub = menu->addMenu(caption);
        sub->setObjectName(QString::fromLatin1(name));
        sub->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
        return sub;
    };

    Visual1 = submenu(PopupMenu1, "Visual1", QStringLiteral("Visualizar"));
    Pop1a = item(Visual1, "Pop1a", QStringLiteral("Esconde Navegador"));
    Pop1a->setShortcut(Qt::Key_F10);
    Pop1b = item(Visual1, "Pop1b", QStringLiteral("Modo Tela: FullScreen"));
    Pop1b->setShortcut(Qt::Key_F11);
    Pop1e = item(PopupMenu1, "Pop1e", QStringLiteral("Vista Inicial"));
    Pop1d = submenu(PopupMenu1, "Pop1d", QStringLiteral("Outras Vistas"));
    Pop1d2 = item(Pop1d, "Pop1d2", QStringLiteral("Geral 1 (Montante)"));
    Pop1d3 = item(Pop1d, "Pop1d3", QStringLiteral("Geral 2 (Jusante)"));
    Pop1d4 = item(Pop1d, "Pop1d4", QStringLiteral("Geral 3 (Montante)"));
    PopupMenu1->addSeparator();
    Pop1m = item(PopupMenu1, "Pop1m", QStringLiteral("Salvar Imagem..."));
    ResumonaData1 = item(PopupMenu1, "ResumonaData1", QStringLiteral("Relatório..."));
    PopupMenu1->addSeparator();
    Pop1g = submenu(PopupMenu1, "Pop1g", QStringLiteral("Cor de Fundo"));
    Pop1g1 = item(Pop1g, "Pop1g1", QStringLiteral("Preta"));
    Pop1g2 = item(Pop1g, "Pop1g2", QStringLiteral("Cinza"));
    Pop1g3 = item(Pop1g, "Pop1g3", QStringLiteral("Branca"));
    Pop1k = submenu(PopupMenu1, "Pop1k", QStringLiteral("Luzes"));
    const std::pair<QAction**, std::pair<const char*, const char*>> lights[] = {
        {&Pop1k1, {"Pop1k1", "Norte"}},
        {&Pop1k2, {"Pop1k2", "Sul"}},
        {&Pop1k3, {"Pop1k3", "Leste"}},
        {&Pop1k4, {"Pop1k4", "Oeste"}}};
    for (const auto& [field, names] : lights) {
        *field = item(Pop1k, names.first, QString::fromUtf8(names.second));
        (*field)->setCheckable(true);
    }
    Pop1k2->setChecked(true);
    Pop1k4->setChecked(true);
    Pop1f = item(PopupMenu1, "Pop1f", QStringLiteral("Acabamento Flat"));
    PopupMenu1->addSeparator();
    Objetos1 = submenu(PopupMenu1, "Objetos1", QStringLiteral("Objetos"));
    Pop1h = item(Objetos1, "Pop1h", QStringLiteral("Mostrar Todos"));
    Pop1i = item(Objetos1, "Pop1i", QStringLiteral("Esconder Todos"));
    Pop1j = item(Objetos1, "Pop1j", QStringLiteral("Inverter Todos"));
    Pop1c = item(Objetos1, "Pop1c", QStringLiteral("Des-selecionar Objeto"));
    Pop1c->setEnabled(false);
    PopupMenu1->addSeparator();
    Ajuda1 = item(PopupMenu1, "Ajuda1", QStringLiteral("Ajuda"));
    Ajuda1->setIcon(GlyphIcon(TGlyph::Bulb));

    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFGrafico3DD::PopupMenu1Popup);
    connect(Pop1h, &QAction::triggered, this, &TFGrafico3DD::Pop1hClick);
    connect(Pop1i, &QAction::triggered, this, &TFGrafico3DD::Pop1iClick);
    connect(Pop1j, &QAction::triggered, this, &TFGrafico3DD::Pop1jClick);
    connect(Pop1c, &QAction::triggered, this, &TFGrafico3DD::Pop1cClick);
}
