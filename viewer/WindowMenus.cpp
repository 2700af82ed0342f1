/*
 * Holds the window's two popup menus as constant row tables and builds Qt menus from them. The
 * item, submenu and separator helpers fill a TMenuRow with the values most rows share: enabled, no
 * picture. The two rows that differ, Pop1c and Ajuda1, are written out in full. BuildMenu creates
 * the root menu and stores it in the window, then walks the rows in order, finding each row's
 * parent through the window's member pointer. ItemCaption and SetItemCaption read and change a
 * caption while keeping the key text that addItem puts after a tab.
 */
#include "WindowMenus.h"

#include <QAction>
#include <QMenu>

#include "Pictures.h"
#include "UGrafico3DD.h"

namespace {

using W = TFGrafico3DD;
using enum TKeyAction;
// Passed as the checkable argument of item(); rows without it stay uncheckable.
constexpr bool kCheck = true;

// Builds an enabled item row with no picture and no submenu pointer; the key defaults to None, so
// no key text is appended, and checkable defaults to false.
constexpr TMenuRow item(QMenu* W::*parent, const char* name, const char* caption, QAction* W::*action,
                        void (W::*click)(), TKeyAction key = None, bool checkable = false) {
    return {TMenuKind::Item, parent, name, caption, action, nullptr, key, checkable, false, true, click};
}
// A submenu row carries the window field that BuildMenu fills with the new QMenu, and no action,
// key or click handler.
constexpr TMenuRow submenu(QMenu* W::*parent, const char* name, const char* caption, QMenu* W::*menu) {
    return {TMenuKind::Submenu, parent, name, caption, nullptr, menu, None, false, false, true, nullptr};
}
// Name and caption are left empty because BuildMenu reads only Kind and Parent for a separator.
constexpr TMenuRow separator(QMenu* W::*parent) {
    return {TMenuKind::Separator, parent, "", "", nullptr, nullptr, None, false, false, true, nullptr};
}

// Rows naming kTop go straight into the root, so BuildMenu must be given this same field as root,
// which it fills before reading any row.
constexpr auto kTop = &W::PopupMenu1;
// Order matters: each submenu row comes before its children, because a child's parent is read from
// the window field that the submenu row fills while the loop runs. Pop1c is written out so it can
// be built disabled, and Ajuda1 so it can carry the picture.
const TMenuRow kPopupMenu1[] = {
    submenu(kTop, "Visual1", "Visualizar", &W::Visual1),
    item(&W::Visual1, "Pop1a", "Esconde Navegador", &W::Pop1a, &W::Pop1aClick, Navegador),
    item(&W::Visual1, "Pop1b", "Modo Tela: FullScreen", &W::Pop1b, &W::Pop1bClick, TelaCheia),
    item(kTop, "Pop1e", "Vista Inicial", &W::Pop1e, &W::Pop1eClick),
    submenu(kTop, "Pop1d", "Outras Vistas", &W::Pop1d),
    item(&W::Pop1d, "Pop1d2", "Geral 1 (Montante)", &W::Pop1d2, &W::Pop1d2Click),
    item(&W::Pop1d, "Pop1d3", "Geral 2 (Jusante)", &W::Pop1d3, &W::Pop1d3Click),
    item(&W::Pop1d, "Pop1d4", "Geral 3 (Montante)", &W::Pop1d4, &W::Pop1d4Click),
    separator(kTop),
    item(kTop, "Pop1m", "Salvar Imagem...", &W::Pop1m, &W::Pop1mClick),
    item(kTop, "Video4D1", "Gravar Vídeo 4D...", &W::Video4D1, &W::Video4D1Click),
    item(kTop, "ResumonaData1", "Relatório...", &W::ResumonaData1, &W::ResumonaData1Click),
    item(kTop, "Simulacao4D1", "Simulação 4D", &W::Simulacao4D1, &W::Simulacao4D1Click, Simulacao4D, kCheck),
    item(kTop, "Fantasma1", "Não Iniciados como Fantasma", &W::Fantasma1, &W::Fantasma1Click, None, kCheck),
    item(kTop, "Reproduzir1", "Reproduzir Cronograma", &W::Reproduzir1, &W::Reproduzir1Click, Reproduzir,
         kCheck),
    submenu(kTop, "Velocidade1", "Velocidade da Reprodução", &W::Velocidade1),
    item(&W::Velocidade1, "Velocidade1a", "Rápida (0,2 s por passo)", &W::Velocidade1a, &W::Velocidade1aClick,
         None, kCheck),
    item(&W::Velocidade1, "Velocidade1b", "Normal (0,4 s por passo)", &W::Velocidade1b, &W::Velocidade1bClick,
         None, kCheck),
    item(&W::Velocidade1, "Velocidade1c", "Lenta (1 s por passo)", &W::Velocidade1c, &W::Velocidade1cClick,
         None, kCheck),
    item(kTop, "LinhaTempo1", "Linha do Tempo", &W::LinhaTempo1, &W::LinhaTempo1Click, LinhaTempo, kCheck),
    item(kTop, "Gantt1", "Cronograma (Gantt)...", &W::Gantt1, &W::Gantt1Click, Gantt),
    item(kTop, "DataStatus1", "Data de Status...", &W::DataStatus1, &W::DataStatus1Click),
    item(kTop, "VerificarCronograma1", "Verificar Cronograma...", &W::VerificarCronograma1,
         &W::VerificarCronograma1Click),
    separator(kTop),
    submenu(kTop, "Pop1g", "Cor de Fundo", &W::Pop1g),
    item(&W::Pop1g, "Pop1g1", "Preta", &W::Pop1g1, &W::Pop1g1Click),
    item(&W::Pop1g, "Pop1g2", "Cinza", &W::Pop1g2, &W::Pop1g2Click),
    item(&W::Pop1g, "Pop1g3", "Branca", &W::Pop1g3, &W::Pop1g3Click),
    submenu(kTop, "Pop1k", "Luzes", &W::Pop1k),
    item(&W::Pop1k, "Pop1k1", "Norte", &W::Pop1k1, &W::Pop1k1Click, None, kCheck),
    item(&W::Pop1k, "Pop1k2", "Sul", &W::Pop1k2, &W::Pop1k2Click, None, kCheck),
    item(&W::Pop1k, "Pop1k3", "Leste", &W::Pop1k3, &W::Pop1k3Click, None, kCheck),
    item(&W::Pop1k, "Pop1k4", "Oeste", &W::Pop1k4, &W::Pop1k4Click, None, kCheck),
    item(kTop, "Pop1f", "Acabamento Flat", &W::Pop1f, &W::Pop1fClick),
    item(kTop, "Fluido1", "Movimento Fluido", &W::Fluido1, &W::Fluido1Click, None, kCheck),
    separator(kTop),
    submenu(kTop, "Objetos1", "Objetos", &W::Objetos1),
    item(&W::Objetos1, "Pop1h", "Mostrar Todos", &W::Pop1h, &W::Pop1hClick),
    item(&W::Objetos1, "Pop1i", "Esconder Todos", &W::Pop1i, &W::Pop1iClick),
    item(&W::Objetos1, "Pop1j", "Inverter Todos", &W::Pop1j, &W::Pop1jClick),
    {TMenuKind::Item, &W::Objetos1, "Pop1c", "Des-selecionar Objeto", &W::Pop1c, nullptr, None, false, false,
     false, &W::Pop1cClick},
    separator(kTop),
    {TMenuKind::Item, kTop, "Ajuda1", "Ajuda", &W::Ajuda1, nullptr, None, false, true, true, &W::Ajuda1Click},
};

// Every row in this table hangs off the root PopupMenu2; there are no submenus.
constexpr auto kSteps = &W::PopupMenu2;
const TMenuRow kPopupMenu2[] = {
    item(kSteps, "Avancar1", "Avançar", &W::Avancar1, &W::Avancar1Click, Avancar),
    item(kSteps, "Voltar1", "Voltar", &W::Voltar1, &W::Voltar1Click, Voltar),
    separator(kSteps),
    item(kSteps, "Pop1", "Diário", &W::Pop1, &W::Pop1Click, Diario, kCheck),
    item(kSteps, "Pop10", "Decenal", &W::Pop10, &W::Pop10Click, Decenal, kCheck),
    item(kSteps, "Pop15", "Quinzenal", &W::Pop15, &W::Pop15Click, Quinzenal, kCheck),
    item(kSteps, "Pop30", "Mensal", &W::Pop30, &W::Pop30Click, Mensal, kCheck),
};

// Creates one action in parent from a row and stores it in the window field named by row.Action,
// where the window can reach it later. For example, Avancar1's text is "Avançar", a tab, then
// KeyText(Avancar).
void addItem(TFGrafico3DD& window, QMenu& parent, const TMenuRow& row) {
    QString text = QString::fromUtf8(row.Caption);
    // QMenu shows the text after a tab right-aligned, where a shortcut would stand.
    if (row.Key != None) text += QLatin1Char('\t') + KeyText(row.Key);
    QAction* action = parent.addAction(text);
    action->setObjectName(QString::fromLatin1(row.Name));
    action->setCheckable(row.Checkable); // the window shows the state it holds (showViewState)
    // In these tables only Ajuda1 sets Picture.
    if (row.Picture) action->setIcon(GlyphIcon(TGlyph::Bulb));
    // In these tables only Pop1c is built disabled.
    action->setEnabled(row.Enabled);
    // A row with a null Click is left unconnected.
    if (row.Click != nullptr) QObject::connect(action, &QAction::triggered, &window, row.Click);
    window.*row.Action = action;
}

} // namespace

// The spans view static arrays, so they stay valid for the whole run of the program.
std::span<const TMenuRow> PopupMenu1Rows() {
    return kPopupMenu1;
}

std::span<const TMenuRow> PopupMenu2Rows() {
    return kPopupMenu2;
}

void BuildMenu(TFGrafico3DD& window, QMenu* TFGrafico3DD::*root, const char* rootName,
               std::span<const TMenuRow> rows, QObject* keyFilter) {
    // The root menu is parented to the window and stored before the loop, because rows whose
    // Parent is the same field read it back from the window.
    QMenu* menu = new QMenu(&window);
    menu->setObjectName(QString::fromLatin1(rootName));
    menu->installEventFilter(keyFilter);
    window.*root = menu;
    for (const TMenuRow& row : rows) {
        // The parent is read when its row is reached, so the root or an earlier submenu row must
        // already have filled that field.
        QMenu* parent = window.*row.Parent;
        switch (row.Kind) {
        case TMenuKind::Separator:
            parent->addSeparator();
            break;
        case TMenuKind::Submenu: {
            QMenu* sub = parent->addMenu(QString::fromUtf8(row.Caption));
            const QString name = QString::fromLatin1(row.Name);
            sub->setObjectName(name);
            // The submenu's own action gets the name plus "Action", for example Visual1Action, so
            // it has a different object name from the QMenu named Visual1.
            sub->menuAction()->setObjectName(name + QStringLiteral("Action"));
            sub->installEventFilter(keyFilter);
            window.*row.Menu = sub;
            break;
        }
        case TMenuKind::Item:
            addItem(window, *parent, row);
            break;
        }
    }
}

// section(tab, 0, 0) keeps the text before the first tab, or the whole text if there is no tab:
// "Voltar", a tab and key text, gives "Voltar".
QString ItemCaption(const QAction& item) {
    return item.text().section(QLatin1Char('\t'), 0, 0);
}

// mid(tab) keeps the tab and the key text after it; if the text has no tab, the caption replaces
// the whole text.
void SetItemCaption(QAction& item, const QString& caption) {
    const qsizetype tab = item.text().indexOf(QLatin1Char('\t'));
    item.setText(tab < 0 ? caption : caption + item.text().mid(tab));
}
